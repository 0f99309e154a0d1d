#pragma once
// MODLoadController.h: reads a built-in scenario file ("MOD01".."MOD05") into the world model.
#include <memory>

class MODLoadController {
public:
    static MODLoadController& Instance();

    // Loads scenario index 0..4 and links it: sets Controller::MODSelect and kingNum, replaces
    // the king (with the remnant slot), city and general tables and empties the army list.
    // MODSelect is set first, so a failed load leaves it naming the scenario asked for. The
    // whole file is read and checked first; on any fault one error is logged, nothing in the
    // world model changes, and the result is false. An index outside 0..4 changes nothing.
    bool LoadMOD(int index);

private:
    MODLoadController() = default;
    static std::unique_ptr<MODLoadController> mInstance;
};
