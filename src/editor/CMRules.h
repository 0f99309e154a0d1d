#pragma once
// CMRules.h: the editor's changes to the world model, apart from its screens. Each move leaves the
// cities, armies and prisoners it touches consistent: a prefect is one of his city's generals or
// -1, a prisoner sits in exactly one prisoner list, held by its holder's king.
#include <string>
#include <vector>

class GeneralInfo;

namespace cm {

// The kings a king list offers: 0..kingNum-1 that still stand, in index order.
std::vector<int> ListedKings();
// A king's row: his name, a two-character name spread as its first character, two blanks, its second.
std::string KingRowText(int king);
int RowOf(const std::vector<int>& list, int value);      // -1 when absent

// ---- cities ----

// The city's owner has his monarch there as its prefect or as one of its generals.
bool OwnersMonarchStationed(int city);
// The city passes to `king`: it moves to the end of his city list, its generals serve him, its
// prisoners are his; those of them who are his own go free into his service there.
void GiveCity(int city, int king);

// ---- generals ----

bool OwnsACity(int king);                 // by the city records, not the king's list
int FirstCityOf(int king);                // lowest index; -1 none
// Appends him to the city's generals; he becomes prefect when no stationed general is.
void StationGeneral(int city, int general);
// Takes him out of the city or army that holds him (his own `city` stays for the caller):
// a city left without generals loses its owner and prefect and frees its prisoners; an army left
// without generals is dissolved and its prisoners go free; a prefect or commander who leaves is
// followed by the first who stays.
void RemoveGeneralFromCityAndArmy(int general);

// Into the first slot that is empty or holds t; with four other tactics, the first drops out.
void AddMagic(GeneralInfo& g, int t);
// Level 2..50 with its experience threshold and troop maxima, the troops filled.
void SetLevel(GeneralInfo& g, int level);
// Cavalry first up to its maximum, the rest foot soldiers, raising their maximum when needed.
void SetTroops(GeneralInfo& g, int total);

}  // namespace cm
