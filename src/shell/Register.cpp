/*
 * Ties the name of each shell component to its class in one chain of calls on the registry. A new
 * shell component needs both its header among the includes and an entry in this chain. The names
 * are plain strings, spelled like the classes today but not bound to them, so renaming a class
 * leaves its registered name as it was.
 */
#include "shell/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "shell/ClickSound.h"
#include "shell/Connectivity.h"
#include "shell/Control.h"
#include "shell/EntryGuard.h"
#include "shell/Masal.h"
#include "shell/ProfileChoosers.h"
#include "shell/QuitButton.h"
#include "shell/RandomButton.h"
#include "shell/SoundSettings.h"
#include "shell/Spin.h"
#include "shell/SplashFade.h"
#include "shell/TextCopy.h"
#include "shell/VersionLabel.h"
#include "shell/Wallet.h"

namespace zuvo {

void registerShell(ComponentRegistry& registry) {
    registry.add<control>("control")
        .add<SplashFade>("SplashFade")
        .add<ilk_giris>("ilk_giris")
        .add<masal>("masal")
        .add<altin_elmas>("altin_elmas")
        .add<BurcDrop_>("BurcDrop_")
        .add<CinsDrop_>("CinsDrop_")
        .add<RandomButton>("RandomButton")
        .add<TextCopy>("TextCopy")
        .add<VersionLabel>("VersionLabel")
        .add<SesAyari>("SesAyari")
        .add<TiklamaSes>("TiklamaSes")
        .add<ApplicationManager>("ApplicationManager")
        .add<sihirDonme>("sihirDonme")
        .add<InternetConnection>("InternetConnection");
}

}  // namespace zuvo
