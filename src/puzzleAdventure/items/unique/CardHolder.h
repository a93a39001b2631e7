#pragma once
// A card holder (a case-file diary): a tap opens it ("act_1") with the room's other items off;
// once the opening has played to its end a click on the scene closes it ("act_3", back to the
// start), while a tap on the holder itself goes on to "act_2", where the room's script takes
// the file. Found, it counts in the profile.
//
//   <item name="cardHolder" class="puzzleAdventure.items.unique.CardHolder"> ...

#include "puzzleAdventure/items/StatedItemWithMessagesAndSound.h"
#include "puzzleAdventure/items/unique/ViewListening.h"

namespace puzzleAdventure::items::unique {

class CardHolder : public StatedItemWithMessagesAndSound {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.unique.CardHolder";
    static constexpr int DIARIES_NUMBER = 5;
    static constexpr int INFORMED_DETECTIVE = 19;

    void onLocationWasClosed() override;
    /// Whether a click on the scene is heard now.
    bool listensToScene() const { return listening_.listening(); }

protected:
    void onLabelActivated(platform::Event& event) override;
    void onLabelChanged(platform::Event& event) override;
    void onItemFind() override;

private:
    void onSceneClick();

    ViewListening listening_;
};

}  // namespace puzzleAdventure::items::unique
