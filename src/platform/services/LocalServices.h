#pragma once
// The headless set of services: every piece lives in memory (and the analytics record in a
// file when given one) and keeps what it was asked to do, so that tests and scripts can read
// it. Headless runs use it as it is; the app's window swaps in its real sound and browser.
#include <string>

#include "platform/core/Settings.h"
#include "platform/resources/Resources.h"
#include "platform/services/Analytics.h"
#include "platform/services/DefaultWeb.h"
#include "platform/services/Gallery.h"
#include "platform/services/LocalAdverts.h"
#include "platform/services/Platform.h"
#include "platform/services/Push.h"
#include "platform/services/Reachability.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

struct LocalServices {
    // Resources from a folder (built-in ones when empty), with the folder's settings defaults.
    explicit LocalServices(std::string resourceFolder = {}, std::string analyticsFile = {});
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    PreferenceStore store;
    LocalAnalytics analytics;
    SilentAudio audio;
    RecordingUrlOpener urls;
    Resources resources;
    Settings settings;
    LocalAdverts adverts;
    LocalGallery gallery;
    LocalPush push;
    // Real transfers (tests and scripts talk to servers of their own on the loopback).
    DefaultWeb web;
    SettableReachability reachability;
    RecordingClipboard clipboard;
    LocalShareSheet shareSheet{clipboard, urls};

    // The engine's view of this set.
    [[nodiscard]] Services services();
};

}  // namespace zuvo
