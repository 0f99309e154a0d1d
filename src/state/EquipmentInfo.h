#pragma once
// EquipmentInfo.h: an item of the fixed item table (Informations::GetEquipmentInfo).

class EquipmentInfo {
public:
    int type = 0;   // 0 intellect book, 1 mana, 2 health, 3 strength weapon, 4 horse
    int data = 0;   // added to the statistic of its type while held; horses only rank by it
};
