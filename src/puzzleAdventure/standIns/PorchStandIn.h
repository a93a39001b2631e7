#pragma once
// Stand-in: the porch until its story script is built, as a plain location that does the one
// thing the cable-car door close-up needs of it. When the porch shows or takes the input again
// with its way to that close-up open and its scene's final item 0 found, the close-up is
// finished from outside (`CableCarDoorPF::closePF`), since its own way into the scene no
// longer leads anywhere.

#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::standIns {

class PorchStandIn : public locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.standIns.PorchStandIn";
    static constexpr const char* DOOR_BUTTON = "toCableCarDoorPF";
    static constexpr const char* DOOR_CLOSE_UP = "pfCableCarDoor";
    static constexpr const char* SCENE = "hoPorch";
    static constexpr const char* SCENE_FINAL_ITEM = "ITEM=FINAL_ITEM_0";

    void setEnabled(bool flag) override;

protected:
    void onViewShowed() override;

private:
    void finishCableCarDoor();
};

}  // namespace puzzleAdventure::standIns
