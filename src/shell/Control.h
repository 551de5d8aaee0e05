#pragma once
// The component `control`.
// The main menu "baslangıc": the wish and obstacle fields, the six wish slots, the profile
// card, the continue count, and the way from a wish to the game list (against a continue or a
// payment). It is the one writer of the wish in progress and of the name while it shows.
#include <array>
#include <optional>
#include <string>

#include "names/Games.h"
#include "names/SlotKeys.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class control : public Component {
  public:
    static constexpr int kSlots = wishslots::kSlotCount;
    static constexpr int kContinueGold = 100;
    static constexpr int kContinueDiamonds = 10;

    // The wish and its obstacle as typed, alive for the whole run (the battle game reads them).
    static inline std::string globalHyl;
    static inline std::string globalEng;

    GameObject* Scrool = nullptr;  // the game list
    GameObject* tmmbtn = nullptr;
    TextField* mainInputField = nullptr;
    TextField* mainInputField2 = nullptr;
    // Its length in characters is the character limit of both wish fields.
    std::string playerName;
    Label* hylblmtext = nullptr;
    Label* hylblmtextBilgi = nullptr;
    GameObject* blm = nullptr;
    GameObject* giris = nullptr;
    GameObject* ayar = nullptr;
    std::array<Label*, kSlots> di{};
    int tamamint = 0;
    int devamsayi = 1;
    Label* devamtext = nullptr;
    GameObject* girisobj = nullptr;
    GameObject* altmenuobj = nullptr;
    GameObject* dbittitext = nullptr;
    GameObject* girispanel = nullptr;
    TextField* isimmanual = nullptr;
    std::string isimmanualtext;
    Label* dileginne = nullptr;
    Label* profilisim = nullptr;
    std::array<Label*, kSlots> sos{};
    std::array<Image*, kSlots> puan{};
    std::array<Image*, kSlots> puandetay{};
    std::array<GameObject*, kSlots> prdilek{};
    std::array<Label*, kSlots> dilsos{};
    GameObject* prdilekyok = nullptr;
    int burcsayi = 0;
    Label* burclar = nullptr;
    Label* burclarg = nullptr;
    Label* burclark = nullptr;
    int cinssayi = 0;
    GameObject* cinse = nullptr;
    GameObject* cinsk = nullptr;
    GameObject* panel = nullptr;
    std::array<Label*, kSlots> yuzdetext{};
    std::array<float, kSlots> puanfloat{};
    GameObject* kayitlidilek = nullptr;
    int altinsayi = 0;
    int elmassayi = 0;
    Button* dileksil = nullptr;
    // What a payment without enough says on the out-of-continues panel, and its way to the
    // wallet.
    GameObject* noGold = nullptr;
    GameObject* noDiamonds = nullptr;
    GameObject* toWallet = nullptr;
    // The game list's word that, with all six slots in use, the next reading takes the place
    // of the oldest.
    Label* oldestNote = nullptr;

    void awake() override;
    void update() override;

    void ImageColor();
    void PrDilekler();
    void ScroolView();
    void DevamAltin();
    void DevamElmas();
    void zuvosayisi();
    void StoreDell();
    void DilekSill();
    // What the wish's OK does, and only while OK shows (a wish of two characters or more).
    void WishOk();
    // Starts a game of the game list: its design event, then its screen.
    void launch(const games::Game& game);

    static void describe(ClassBuilder<control>& c);

  private:
    void fillSlots();
    void markNewest();
    void fillProfile();
    void showProfile();
    void buildInstructions();
    void backKey();
    void buyContinue();
    void openGameList();
    // Says which balance was short (the other message goes), with the way to the wallet.
    void tellShort(GameObject* message);
    Routine eraseWhenTheFrameEnds();

    // What the profile card shows, so that it is composed again only when it changes.
    std::optional<std::string> shownName_;
    std::optional<int> shownSign_;
};

}  // namespace zuvo
