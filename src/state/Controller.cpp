// Controller.cpp: the cross-scene statics.
#include "state/Controller.h"

void Controller::ResetForTests() {
    MODSelect = 1;
    kingIndex = 0;
    historyTime = kFirstYear;
}
