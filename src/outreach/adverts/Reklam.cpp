#include "outreach/adverts/Reklam.h"

#include "names/Screens.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

void Reklam::describe(ClassBuilder<Reklam>& c) {
    c.op("BannerGoster", &Reklam::BannerGoster).op("BannerKapat", &Reklam::BannerKapat);
}

void Reklam::awake() {
    if (engine().activeScreenName() == screens::kMainMenu)
        BannerKapat();
    else
        BannerGoster();
}

void Reklam::BannerGoster() {
    // A banner still held from another screen is let go here, and with it leaves the screen.
    reklamObjesi =
        engine().adverts().createBanner(engine().settings().text(advertSettings::kBannerUnit));
    reklamObjesi->load();
    reklamObjesi->show();
    log().line("Banner Gösterildi");
}

void Reklam::BannerKapat() {
    log().line("Banner Kapatıldı");
    if (!reklamObjesi) return;
    reklamObjesi->destroy();
    reklamObjesi.reset();
}

}  // namespace zuvo
