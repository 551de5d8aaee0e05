#pragma once
// The sentences the battle builds from the wish and the obstacle, in the user's language: the
// picture prompts, the end sentences and the enemy's taunts. The typed words are quoted and
// fitted as the readings fit them; the Turkish endings follow the quoted word. A language
// without texts gets empty sentences.
#include <string>

namespace zuvo::battle {

// The prompt over the button that picks a picture of `what` (the wish or the obstacle).
[[nodiscard]] std::string picturePrompt(int language, const std::string& what);
// The game-over and the win sentence.
[[nodiscard]] std::string lostSentence(int language, const std::string& wish,
                                       const std::string& obstacle);
[[nodiscard]] std::string wonSentence(int language, const std::string& wish,
                                      const std::string& obstacle);
// The taunt of a choice (1 to 3); empty for any other choice.
[[nodiscard]] std::string taunt(int language, int choice, const std::string& wish);

}  // namespace zuvo::battle
