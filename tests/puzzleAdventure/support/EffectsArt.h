#pragma once
// The effects' art for a test: the packages "particles" (stars, sparks, a leaf and a
// flake, each with its inner clip) and "game" (the trail's stars and the back button),
// written to a scratch folder and loaded.

#include "platform/core/Value.h"
#include "platform/support/TempDir.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"

namespace test {

inline void loadEffectsArt(const TempDir& dir, Framework& fw) {
    dir.write("particles/package.xml", R"(<package name="particles">
        <shape class="Dot"><rect x="0" y="0" width="10" height="10" fill="#ffffff"/></shape>
        <clip class="Inner" frames="4"><child symbol="Dot"/></clip>
        <clip class="star_01"><child symbol="Dot"/></clip>
        <clip class="star_03" frames="3"><child symbol="Dot"/></clip>
        <clip class="star_one"><child symbol="Dot"/></clip>
        <clip class="mc_leaf" frames="4"><child symbol="Inner" name="leaf"/></clip>
        <clip class="mc_snowflake_01" frames="3"><child symbol="Inner" name="flake"/></clip>
      </package>)");
    dir.write("game/package.xml", R"(<package name="game">
        <shape class="Dot"><rect x="0" y="0" width="10" height="10" fill="#ffffff"/></shape>
        <clip class="mc_stars_fly_eff_01" frames="18"><child symbol="Dot"/></clip>
        <clip class="mc_stars_fly_eff_02" frames="18"><child symbol="Dot"/></clip>
        <clip class="mc_stars_fly_eff_03" frames="18"><child symbol="Dot"/></clip>
        <clip class="btn_back_locations"><child symbol="Dot"/></clip>
      </package>)");
    auto& libs = sdk::managers::LibraryMgr::GetInstance();
    libs.setPackageRoot(dir.path().string());
    libs.Load(platform::record({{"name", "particles"}, {"url", "particles"}}));
    libs.Load(platform::record({{"name", "game"}, {"url", "game"}}));
    fw.run(40);
}

}  // namespace test
