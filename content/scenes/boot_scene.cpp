/*
 * Registers the boot scene, which shows a loading screen while the ad and attribution components
 * are set up from the service settings. The builder makes the canvas under the Loading object,
 * draws the picture, title and bar on it, and then hands the bar and background to the Loading
 * component.
 */
#include "content/scenes/boot_scene.h"

#include "ads/AttributionStartup.h"
#include "ads/ManagerAds.h"
#include "content/ui/ui_builders.h"
#include "flow/Loading.h"

namespace content {

void RegisterBootScene(const ServiceSettings& services) {
  // The settings are captured by value, because the builder is kept by the scene manager and may
  // run after the caller's object is gone.
  platform::SceneManager::Register(kBootScene, [services](platform::Scene& scene) {
    platform::GameObject& loading = scene.CreateObject("Loading");
    // The canvas rides on the surviving Loading object, so the bar it fills stays valid.
    platform::GameObject& canvas = AddCanvas(scene, "BootCanvas", 100, &loading.transform, kHudWidth);
    platform::Image& background =
        AddImage(canvas, "Background", {0.5f, 0.5f}, {0, 0}, {4000, 4000}, {0.16f, 0.5f, 0.62f, 1});
    // The cleaner's badge over the game's name, in the display face.
    AddIcon(background.gameObject(), "Cleaner", {0.5f, 0.5f}, {0, 190}, 220, platform::Image::Shape::Cleaner,
            {1, 1, 1, 1});
    AddText(background.gameObject(), "Title", {0.5f, 0.5f}, {0, 20}, {800, 120}, "Sweep Day", 72);
    // The frame is 620 by 44 and the bar 600 by 28 on the same centre, which leaves a rim of 10 at
    // the ends and 8 above and below. Each radius is half the height, so the ends are round.
    AddImage(background.gameObject(), "BarFrame", {0.5f, 0.5f}, {0, -120}, {620, 44}, {0.08f, 0.2f, 0.28f, 1})
        .cornerRadius = 22;
    platform::Image& bar =
        AddImage(background.gameObject(), "Bar", {0.5f, 0.5f}, {0, -120}, {600, 28}, {0.98f, 0.8f, 0.25f, 1});
    bar.cornerRadius = 14;
    bar.type = platform::Image::Type::Filled;
    bar.SetFillAmount(0);
    auto& component = loading.AddComponent<Loading>();
    component.barloading = &bar;
    component.backGround = &background.gameObject();

    auto& ads = scene.CreateObject("ManagerAds").AddComponent<ManagerAds>();
    ads.appKeyAndroid = services.adsAppKeyAndroid;
    ads.appKeyIOS = services.adsAppKeyIOS;
    scene.CreateObject("Attribution").AddComponent<AttributionStartup>().appToken = services.attributionToken;
  });
}

}  // namespace content
