// Whether the names placed on the turnable view's disc image were drawn
// there: a name's box on the image and the ink of its kind.
#pragma once

#include <cstdint>

#include "chart/star_chart.h"
#include "graphics/planisphere_compositor.h"
#include "kit/view_names.h"
#include "stars/label_box.h"
#include "stars/label_placer.h"

namespace testsupport {

// The name's box as it lies on the disc image.
inline labels::Box BoxOnImage(const PlanisphereParts& parts, const StarChart& chart, const PlacedName& name) {
    return labels::MakeBox(OnDiscImage(parts, chart, name.box.centre), name.box.angle,
                           name.box.halfWidth * parts.scale, name.box.halfHeight * parts.scale);
}

// Whether a pixel shows the ink of a name of the kind: on the blue disc the
// constellations' pale blue (red and green rise, green more, blue stays) or
// the stars' pale orange (red rises most, blue falls); neither is the white
// of the lines nor the yellow of the stars. On white the names are dark.
inline bool NameInk(std::uint32_t pixel, LabelKind kind, bool colored) {
    const int red = static_cast<int>(pixel & 0xFF), green = static_cast<int>(pixel >> 8 & 0xFF),
              blue = static_cast<int>(pixel >> 16 & 0xFF);
    if (!colored) return red < 128 && green < 128 && blue < 128;
    if (kind == LabelKind::Constellation) return green > 150 && blue > 240 && red + 20 < green;
    return red > 180 && blue < 215 && green + 20 < red;
}

// Whether some pixel of the name's box on the disc image holds its ink.
inline bool BoxHasInk(const PlanisphereParts& parts, const StarChart& chart, const PlacedName& name) {
    const labels::Box box = BoxOnImage(parts, chart, name);
    const double reach = box.halfWidth + box.halfHeight + 1;
    for (int y = static_cast<int>(box.centre.y - reach); y <= box.centre.y + reach; ++y)
        for (int x = static_cast<int>(box.centre.x - reach); x <= box.centre.x + reach; ++x) {
            if (x < 0 || y < 0 || x >= parts.discSize || y >= parts.discSize) continue;
            if (!labels::BoxMeetsDisc(box, {x + 0.5, y + 0.5}, 0.5)) continue;
            if (NameInk(parts.disc[static_cast<std::size_t>(y) * parts.discSize + x], name.kind, chart.settings.colored))
                return true;
        }
    return false;
}

}  // namespace testsupport
