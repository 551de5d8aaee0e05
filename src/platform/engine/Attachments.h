#pragma once
// The optional attachments of an object, listed once: their kinds, their screen-file keys and
// the members that hold them. A place that must handle every kind switches over
// AttachmentKind with no default, so that the compiler names any kind it forgets.
#include <array>
#include <optional>
#include <type_traits>

#include "platform/physics/Collider.h"
#include "platform/widgets/Widgets.h"
#include "platform/world/Mesh.h"
#include "platform/world/Particles.h"

namespace zuvo {

enum class AttachmentKind { Animator, Audio, ClickArea, Mesh, Particles, Collider, Controller };

// Every kind, in the order a screen file's object is read.
inline constexpr std::array kAttachmentKinds{AttachmentKind::Animator,  AttachmentKind::Audio,
                                             AttachmentKind::ClickArea, AttachmentKind::Mesh,
                                             AttachmentKind::Particles, AttachmentKind::Collider,
                                             AttachmentKind::Controller};
static_assert(kAttachmentKinds.size() == static_cast<std::size_t>(AttachmentKind::Controller) + 1,
              "a kind added to AttachmentKind belongs in kAttachmentKinds");

// The screen-file key ("clickArea").
constexpr const char* attachmentKey(AttachmentKind kind) {
    switch (kind) {
        case AttachmentKind::Animator:
            return "animator";
        case AttachmentKind::Audio:
            return "audio";
        case AttachmentKind::ClickArea:
            return "clickArea";
        case AttachmentKind::Mesh:
            return "mesh";
        case AttachmentKind::Particles:
            return "particles";
        case AttachmentKind::Collider:
            return "collider";
        case AttachmentKind::Controller:
            return "controller";
    }
    return "";
}

// How a load error names it ("object 'Lever' has no click area").
constexpr const char* attachmentName(AttachmentKind kind) {
    switch (kind) {
        case AttachmentKind::Animator:
            return "animator";
        case AttachmentKind::Audio:
            return "audio source";
        case AttachmentKind::ClickArea:
            return "click area";
        case AttachmentKind::Mesh:
            return "mesh";
        case AttachmentKind::Particles:
            return "particle system";
        case AttachmentKind::Collider:
            return "collider";
        case AttachmentKind::Controller:
            return "character controller";
    }
    return "";
}

// What an object may carry besides its transform, rectangle and widget. Copying an object
// copies them all at once.
struct Attachments {
    std::optional<Animator> animator;
    std::optional<AudioSource> audio;
    std::optional<ClickArea> clickArea;
    // The world's solids and effects (battle game): a shaded mesh, a particle effect, a
    // collider and a character controller.
    std::optional<MeshRenderer> mesh;
    std::optional<ParticleSystem> particles;
    std::optional<Collider> collider;
    std::optional<CharacterController> controller;
};

// The member that holds an attachment of type T, for code that is given a type (reference
// fields of components): AttachmentSlot<Animator>::member is &Attachments::animator.
template <class T>
struct AttachmentSlot;
template <AttachmentKind K, auto Member>
struct AttachmentSlotOf {
    static constexpr AttachmentKind kind = K;
    static constexpr auto member = Member;
};
template <>
struct AttachmentSlot<Animator>
    : AttachmentSlotOf<AttachmentKind::Animator, &Attachments::animator> {};
template <>
struct AttachmentSlot<AudioSource> : AttachmentSlotOf<AttachmentKind::Audio, &Attachments::audio> {
};
template <>
struct AttachmentSlot<ClickArea>
    : AttachmentSlotOf<AttachmentKind::ClickArea, &Attachments::clickArea> {};
template <>
struct AttachmentSlot<MeshRenderer> : AttachmentSlotOf<AttachmentKind::Mesh, &Attachments::mesh> {};
template <>
struct AttachmentSlot<ParticleSystem>
    : AttachmentSlotOf<AttachmentKind::Particles, &Attachments::particles> {};
template <>
struct AttachmentSlot<Collider>
    : AttachmentSlotOf<AttachmentKind::Collider, &Attachments::collider> {};
template <>
struct AttachmentSlot<CharacterController>
    : AttachmentSlotOf<AttachmentKind::Controller, &Attachments::controller> {};

template <class T>
inline constexpr bool isAttachment = requires {
    AttachmentSlot<T>::member;
};

}  // namespace zuvo
