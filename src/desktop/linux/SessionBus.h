#pragma once
// Whether this session has a D-Bus session bus to hand. Without one GLib would try to start a
// bus through the display; the desktop services that use the bus do without it instead.
namespace zuvo {

bool sessionBusKnown();

}  // namespace zuvo
