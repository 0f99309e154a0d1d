#pragma once
// GeneralsHeadSelect.h: the portrait widget; its only child is the portrait of the general shown.
#include <string>

#include "engine/GameObject.h"

class GeneralsHeadSelect : public engine::Component {
public:
    engine::Ref<engine::GameObject> go;   // the portrait shown, none at first
    int headMax = 255;                    // general indexes 0..headMax-1 have a portrait
    int depth = 0;                        // added to the portrait's draw order, to show it on a panel

    // Replaces the portrait by general idx's, even when it is shown already; an index
    // outside 0..headMax-1 removes it.
    void SetGeneralHead(int idx);

    // "Head/Head" and the general's number idx + 1 in three digits.
    static std::string HeadPath(int idx);
};
