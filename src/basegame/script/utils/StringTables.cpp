/*
 * Prepares the string sections that the game reads from the data store. activate first publishes
 * the common section as the active table, then runs the listed merges one by one. Each merge reads
 * the base table from the store, rebuilds one section and stores both the table and the section,
 * so the next merge starts from its result. Merging a section twice would add the chapter's
 * entries twice.
 */
#include "basegame/script/utils/StringTables.h"

#include <algorithm>

#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/SettingsMgr.h"

namespace basegame::script::utils {

using platform::Value;
using sdk::data::Xml;
using sdk::managers::DataMgr;

namespace {
constexpr const char* kTag = "basegame.script.utils::StringTables";

std::shared_ptr<Xml> table(const char* name) { return Xml::from(DataMgr::GetInstance().GetData(name)); }
}  // namespace

const std::vector<StringTables::Merge>& StringTables::chapterMerges() {
    // Element names are case-sensitive, so "book" and "Book" are two different sub-elements and
    // can't be swapped.
    static const std::vector<Merge> merges = {
        {"hintMessages", {"NoItemUsed", "WrongItemUsed", "locationHintMessages"}, ""},
        {"hintMessagesBW", {}, ""},
        {"inventoryItemsNames", {}, "items"},
        {"inventoryItemsNamesBW", {}, "items"},
        {"Instructions", {}, ""},
        {"InstructionsBW", {}, ""},
        {"inventoryItemsMessages", {}, "items"},
        {"videoStrings", {}, ""},
        {"videoStringsBW", {}, ""},
        {"goalsString", {}, ""},
        {"goalsStringBW", {}, ""},
        {"quizString", {}, ""},
        {"tutorialString", {}, ""},
        {"hiddenObjDisplayNames", {}, ""},
        {"hiddenObjDisplayNamesBW", {}, ""},
        {"ho2", {}, ""},
        {"bookString", {}, "book"},
        {"bookStringBW", {}, "book"},
        {"docsString", {}, "Book"},
        {"docsStringBW", {}, "Book"},
    };
    return merges;
}

void StringTables::activate() {
    setActiveStringTable();
    for (const Merge& merge : chapterMerges()) combineBWXmlData(merge.section, merge.tagsToDrop, merge.subElement);
}

void StringTables::setActiveStringTable() {
    auto base = table(GAME_STRINGS_NAME);
    pugi::xml_node common = base ? base->node().child(COMMON_SECTION) : pugi::xml_node();
    if (!common)
        sdk::managers::LogMgr::GetInstance().LogError(
            "No \"" + std::string(COMMON_SECTION) + "\" in \"" + GAME_STRINGS_NAME + "\"; the game's texts stay empty.",
            kTag);
    // Without the common section an empty value is stored, which replaces any earlier table. No
    // merge names this section, so the later merges do not rebuild it.
    DataMgr::GetInstance().SetData(sdk::managers::SettingsMgr::STRINGS_STORAGE_NAME,
                                   common ? Value(base->wrap(common)) : Value());
}

void StringTables::combineBWXmlData(const std::string& section, const std::vector<std::string>& tagsToDrop,
                                    const std::string& subElement) {
    auto base = table(GAME_STRINGS_NAME);
    if (!base) {
        sdk::managers::LogMgr::GetInstance().LogError(
            "Section \"" + section + "\" not merged: \"" + GAME_STRINGS_NAME + "\" is not loaded.", kTag);
        return;
    }
    auto chapter = table(GAME_BW_STRINGS_NAME);
    pugi::xml_node baseRoot = base->node();
    pugi::xml_node baseSection = baseRoot.child(section.c_str());
    pugi::xml_node chapterSection = chapter ? chapter->node().child(section.c_str()) : pugi::xml_node();
    // A lookup on an empty node gives another empty node, so a missing section needs no check of
    // its own before this step.
    if (!subElement.empty()) {
        baseSection = baseSection.child(subElement.c_str());
        chapterSection = chapterSection.child(subElement.c_str());
    }
    DataMgr& data = DataMgr::GetInstance();
    // With nothing from the chapter, the base table stays as it is and only the section is
    // published, as an empty value if the base lacks it too.
    if (!chapterSection) {
        data.SetData(section, baseSection ? Value(base->wrap(baseSection)) : Value());
        return;
    }

    for (pugi::xml_node child = chapterSection.first_child(); child;) {
        // The next sibling is read first because a removed node can no longer lead to it.
        pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_element &&
            std::find(tagsToDrop.begin(), tagsToDrop.end(), child.name()) != tagsToDrop.end())
            chapterSection.remove_child(child);
        child = next;
    }

    // Built beside the old section so that it takes the old one's place.
    pugi::xml_node old = baseRoot.child(section.c_str());
    pugi::xml_node merged =
        old ? baseRoot.insert_child_before(section.c_str(), old) : baseRoot.append_child(section.c_str());
    pugi::xml_node holder = subElement.empty() ? merged : merged.append_child(subElement.c_str());
    // The copies must be made before `old` is removed, since baseSection lies inside it. Equal
    // names are not joined: base entries a, b and chapter entries b, c give a, b, b, c. Names
    // listed in tagsToDrop were taken out of the chapter's side above.
    for (pugi::xml_node child : baseSection.children()) holder.append_copy(child);
    for (pugi::xml_node child : chapterSection.children()) holder.append_copy(child);
    if (old) baseRoot.remove_child(old);

    data.SetData(GAME_STRINGS_NAME, Value(base));
    data.SetData(section, Value(base->wrap(holder)));
}

}  // namespace basegame::script::utils
