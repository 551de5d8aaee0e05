#pragma once
// What the page tells whoever drives it (its tests, a tool that taps through the app): where an
// object of the screen (or a button of the app's share sheet) is shown, the text it shows, and
// what a control of the on-screen kit holds. page.js offers them as window.zuvoLocate, window.zuvoText and window.zuvoControl.
namespace zuvo {

class Desktop;
class Engine;

// The window's run whose screen the page describes from now on.
void letThePageLook(Engine& engine, Desktop& desktop);

}  // namespace zuvo
