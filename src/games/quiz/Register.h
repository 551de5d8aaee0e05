#pragma once

namespace zuvo {
class ComponentRegistry;

// The knowledge quiz's components, by the names screen files use.
void registerQuiz(ComponentRegistry& registry);
}  // namespace zuvo
