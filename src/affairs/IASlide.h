#pragma once
// IASlide.h: slides a screen part that carries a MenuDisplayAnim on its object; a part that is
// gone, or has no slide, is left alone.
#include "engine/Ref.h"
#include "ui/MenuDisplayAnim.h"

template <class Part>
void SlidePart(const engine::Ref<Part>& part, MenuDisplayAnim::AnimType type) {
    if (Part* p = part.Get())
        if (auto* anim = p->gameObject()->template GetComponent<MenuDisplayAnim>()) anim->SetAnim(type);
}
