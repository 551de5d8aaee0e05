/*
 * Reaches the engine's services through the object a component belongs to. object_ is still null
 * while a component is being constructed, so these shortcuts cannot be used in its constructor.
 */
#include "platform/engine/Component.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

Engine& Component::engine() const {
    return object_->engine();
}

const std::string& Component::className() const {
    // Static because the caller receives a reference, which must outlive this call.
    static const std::string unnamed;
    return class_ ? class_->name : unnamed;
}

bool Component::isActiveAndEnabled() const {
    // The null test on object_ lets this be asked of a component without an object.
    return enabled && !destroyRequested_ && object_ && object_->activeInHierarchy();
}

PreferenceStore& Component::prefs() const {
    return engine().store();
}
float Component::deltaTime() const {
    return engine().deltaTime();
}
Random& Component::random() const {
    return engine().random();
}
Analytics& Component::analytics() const {
    return engine().analytics();
}

std::uint64_t Component::startRoutine(Routine routine) {
    return engine().routines().start(this, std::move(routine));
}

}  // namespace zuvo
