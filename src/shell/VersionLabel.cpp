/*
 * Writes one label's text once, at start: the translation of `key`, a space and the version. The
 * label is the widget on the component's own object; without one, the object's path is logged and
 * nothing is written.
 */
#include "shell/VersionLabel.h"

#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "shell/Version.h"

namespace zuvo {

void VersionLabel::describe(ClassBuilder<VersionLabel>& c) {
    c.field("key", &VersionLabel::key);
}

void VersionLabel::start() {
    auto* label = gameObject().widgetAs<Label>();
    if (!label) {
        log().error("VersionLabel on '" + gameObject().path() + "' has no label");
        return;
    }
    label->text = GameMultiLang::GetTraduction(key) + " " + kVersion;
}

}  // namespace zuvo
