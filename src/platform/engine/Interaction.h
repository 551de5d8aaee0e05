#pragma once
// What a user's pointer and keyboard do to the model. The window and scripted runs both go
// through these, so that a click in a script means what a click in the window means.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"

namespace zuvo {

class Engine;

// Why an object cannot be clicked, or empty when it can: it must be active in the hierarchy
// and, for a button, interactable and enabled; other objects need a click area or a toggle.
std::string whyNotClickable(const GameObject& object);

// A full press and release on the object: button handlers in order, a toggle flips, and the
// object's components hear onPointerDown / onPointerUp / onPointerClick.
void click(GameObject& object);
// The release half of a click whose press (pointerDown) already happened, as a real pointer
// makes it: onPointerUp, then what click does after it. click() is pointerDown plus this.
void completeClick(GameObject& object);

// Pointer press / release / enter / exit reach the object's components.
void pointerDown(GameObject& object);
void pointerUp(GameObject& object);
void pointerEnter(GameObject& object);
void pointerExit(GameObject& object);

// The back key first closes a dropdown's open list, as a phone's does, and means nothing else
// then: true when a list was open.
bool closeOpenLists(Engine& engine);

// The back key, in its one order: an overlay over the screen takes it, then a text field lets
// the keyboard go (`leaveField`: true when one had it), then an open list closes; only then does
// it mean back to the screen.
void pressBackKey(Engine& engine, const std::function<bool()>& leaveField = {});

}  // namespace zuvo
