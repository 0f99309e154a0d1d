#pragma once
// EquipmentSelect.h: the item-picture widget; shows the picture of one item, or none.
#include <string>
#include <vector>

#include "engine/GameObject.h"

class EquipmentSelect : public engine::Component {
public:
    std::vector<std::string> equipmentPrefabs;   // template path of item i's picture
    engine::Ref<engine::GameObject> go;          // the picture shown, none at first
    int depth = 0;                               // added to the picture's draw order

    // Item idx's picture; none for an index outside the template list (-1: no item).
    void SetEquipment(int idx);

    // "Item/Item01" .. "Item/Item31", the pictures of the 31 items.
    static std::vector<std::string> DefaultPrefabs();
};
