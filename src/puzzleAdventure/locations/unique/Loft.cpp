/*
 * Watches the cat and the machine during a visit and brings the profile's story state up to date
 * at opening. The listeners cover changes that happen while the loft is open, and the checks in
 * initGraphics and closeView cover states reached outside them. The machine's own state and the
 * cache in its close-up together decide whether the button to it is enabled.
 */
#include "puzzleAdventure/locations/unique/Loft.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void Loft::initGraphics() {
    LocationBase::initGraphics();
    catContainer = steps_.stated("catContainer");
    if (catContainer)
        catChanged_ = catContainer->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            if (StorySteps::isIn(catContainer, Constants::FINAL)) steps_.award(StorySteps::PET_MASTER);
        });
    hoCache = steps_.stated("hoCache");
    // Checked at opening and not listened for: a cache finished during this visit raises the state
    // to 10 when the loft is next opened.
    if (StorySteps::isIn(hoCache, Constants::FINAL))
        if (auto* save = steps_.profile()) save->setState(GAME_STATE2);
    machine = steps_.stated("machine");
    machineButton = std::dynamic_pointer_cast<items::LocationButton>(getItem(MACHINE_BUTTON));
    const bool machineDone = StorySteps::isIn(machine, Constants::FINAL);
    // A machine already final needs no listener, as there is no later change to wait for.
    if (machine && !machineDone)
        machineChanged_ = machine->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            if (!StorySteps::isIn(machine, Constants::FINAL)) return;
            // The final state is reached, so the handler removes itself and the button is enabled
            // once.
            machineChanged_.reset();
            if (machineButton) machineButton->setEnabled(true, false);
        });
    // The machine runs: its close-up has nothing to give until the windvane stops it.
    if (!machineDone && StorySteps::isIn(steps_.statedIn(MACHINE_PF, "cache"), Constants::FINAL) && machineButton)
        machineButton->setEnabled(false, false);
}

void Loft::closeView() {
    // The listener goes first, so from here on the award can come only from the check below. That
    // check looks for act 2 alone, because a cat that became final during the visit has already
    // been handled by the listener.
    catChanged_.reset();
    // The cat still eats: it has been fed all the same.
    if (StorySteps::isIn(catContainer, Constants::ACT_2)) steps_.award(StorySteps::PET_MASTER);
    catContainer.reset();
    hoCache.reset();
    machineChanged_.reset();
    machine.reset();
    machineButton.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
