#pragma once
// Keeps one label showing what another shows, whole or cut to its opening words: a wish row
// shows the first words of the reading that the slot's detail view shows in full, and the
// detail view repeats the row's wish, title and percentage. It sits on an object that stays
// active, so a view that is opened already shows its texts in the frame it appears.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class TextCopy : public Component {
  public:
    Label* source = nullptr;
    Label* target = nullptr;
    // At most this many characters, cut at a space and ended with "..."; 0 keeps everything.
    int characters = 0;

    void update() override;

    static void describe(ClassBuilder<TextCopy>& c) {
        c.field("source", &TextCopy::source)
            .field("target", &TextCopy::target)
            .field("characters", &TextCopy::characters);
    }
};

// The opening of `text` in at most `characters` characters (0: all of it).
std::string openingWords(const std::string& text, int characters);

}  // namespace zuvo
