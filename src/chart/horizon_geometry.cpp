// Where the horizon line runs on the disc and which pixels the window shows.
#include "chart/horizon_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/rounding.h"
#include "chart/spherical.h"

SkyPoint HorizonPoint(const StarChart& chart, long double azimuth, long double altitude) {
    long double ra = 0;
    long double dec = 0;
    HorizonToEquatorial(chart, azimuth, altitude, ra, dec);
    return {ProjectToDisc(chart, ra, dec), dec, OnDisc(chart, dec)};
}

namespace {

// Along the ray from the pole (the centre) to a pixel the hour angle H
// stays and the declination runs from the pole's to the pixel's. The
// altitude's sine, f(d) = sin(latitude) sin(d) + cos(latitude) cos(H) cos(d),
// has at most one lowest point on that way, only where cos(H) < 0, with the
// value -sqrt(sin^2(latitude) + cos^2(latitude) cos^2(H)). The pixel lies
// beyond it when f grows from the pixel outwards, that is when f' has the
// sign of the way out (declination falling in the northern layout).
bool HorizonBetweenPoleAnd(const StarChart& chart, double sinDec, double cosDec, double cosHourAngle) {
    if (cosHourAngle >= 0) return false;
    const double sinLatitude = static_cast<double>(chart.SinLatitude);
    const double cosLatitude = static_cast<double>(chart.CosLatitude);
    const double slope = sinLatitude * cosDec - cosLatitude * cosHourAngle * sinDec;  // f'(d)
    const bool beyond = Northern(chart) ? slope < 0 : slope > 0;
    const double lowest = -std::hypot(sinLatitude, cosLatitude * cosHourAngle);
    return beyond && lowest < std::sin(static_cast<double>(HorizonAltitude * DegToRad));
}

bool RowReached(const RowMarks& reached, std::int32_t row) {
    return row >= 0 && row < static_cast<std::int32_t>(reached.size()) &&
           reached[static_cast<std::size_t>(row)];
}

// Rows beyond the marker table lie far off the sheet; they are never marked.
void MarkRow(RowMarks& reached, std::int32_t row) {
    if (row >= 0 && row < static_cast<std::int32_t>(reached.size()))
        reached[static_cast<std::size_t>(row)] = true;
}

// Offsets from the meridian where the search samples a row before it looks
// closer; a stretch of the window narrower than this between two samples
// could only be missed where the horizon touches a row.
constexpr std::int32_t SampleStep = 16;

// The hour angle H of a ray from the pole, as its cosine and sine.
struct Ray {
    double cosHourAngle = 1;
    double sinHourAngle = 0;
};

// A point of the ray from the pole at hour angle H, `rho` pixels out: the
// sine and cosine of its declination and the sine of its altitude.
struct RayPoint {
    double sinDec = 0;
    double cosDec = 0;
    long double sinAltitude = 0;
};

// The declination's scale on the disc, degrees a pixel out from the pole.
long double DeclinationPerPixel(const StarChart& chart) {
    return (Northern(chart) ? 180 - chart.Latitude : chart.Latitude + 180) / chart.DiscRadius;
}

// The cut asks this for every pixel it cannot tell from its neighbours;
// double precision tells a pixel's side of the line as well as the
// extended one and is several times faster.
RayPoint PointOnRay(const StarChart& chart, double rho, const Ray& ray) {
    const double out = rho * static_cast<double>(DeclinationPerPixel(chart));
    const double dec = Northern(chart) ? 90 - out : out - 90;
    const double d = dec * static_cast<double>(DegToRad);
    RayPoint p{std::sin(d), std::cos(d), 0};
    const UnitVector star{p.cosDec * ray.cosHourAngle, p.cosDec * ray.sinHourAngle, p.sinDec};
    p.sinAltitude = SineOfAltitude(ZenithDirection(chart.SinLatitude, chart.CosLatitude), star);
    return p;
}

// How far (in the altitude's sine) the point lies above the horizon line;
// negative below it.
long double AboveLineBy(const RayPoint& p) { return p.sinAltitude - std::sin(HorizonAltitude * DegToRad); }

bool PastHorizon(const StarChart& chart, const RayPoint& p, const Ray& ray) {
    return HorizonBetweenPoleAnd(chart, p.sinDec, p.cosDec, ray.cosHourAngle);
}

// Sky between the horizon and the rim narrower than this (pixels) lies
// under the outline and the rim circle drawn along its two edges: there the
// outline has met the rim. Below a latitude of 0.25 degrees the two never
// cross; they come closest over the top of the disc, 0.5 - 2 |latitude|
// degrees of declination apart, less than 2.7 pixels.
constexpr long double ClosedGap = 3;

// A pixel's answer and how far its sky lies above the horizon line.
struct PixelTest {
    bool inWindow = false;
    long double aboveBy = 0;  // the altitude's sine less the line's
};

// Near the equator the horizon passes the lower pole, which the disc shows
// as its whole rim, on the side away from the zenith, so the sky beyond the
// horizon, seen from the centre, rises above the line again before the rim.
// Beside the row of the pole that sky fills the wedge between the rim and
// the outline bent back towards it: window, up to the outline. Where the
// horizon runs along the rim closer than ClosedGap the window has ended;
// that sliver stays grey, or it would part the grey disc from the rest of
// the cover.
PixelTest TestPixel(const StarChart& chart, std::int32_t x, std::int32_t y) {
    const double dx = x - chart.DiscCenter.x;
    const double dy = y - chart.DiscCenter.y;
    const double rho = std::sqrt(dx * dx + dy * dy);
    // At sidereal time 0 the hour angle is the sheet angle up to its sign,
    // the hemisphere (ProjectToDisc); the centre takes the meridian's.
    const Ray ray = rho == 0 ? Ray{} : Ray{dy / rho, chart.hemisphere * dx / rho};
    const RayPoint p = PointOnRay(chart, rho, ray);
    const long double aboveBy = AboveLineBy(p);
    if (aboveBy <= 0) return {false, aboveBy};
    if (!PastHorizon(chart, p, ray)) return {true, aboveBy};
    const RayPoint nearRim = PointOnRay(chart, static_cast<double>(chart.DiscRadius - ClosedGap), ray);
    return {AboveLineBy(nearRim) > 0 && PastHorizon(chart, nearRim, ray), aboveBy};
}

// The pixel tests of one row, walked outwards from the meridian, each
// answer kept for the pixels beyond it that are sure to share it. Two
// pixels d apart show sky at most d times the disc's declination scale
// apart (radially the scale itself, across the rays sin(t)/t of it), so
// their altitudes' sines differ by no more than that: a pixel well below
// the line has neighbours below it too. One well above it has neighbours
// above it, and they are in the window unless the sky past the horizon's
// lowest point can lie in the row: only rows above the centre (cos H < 0)
// and latitudes under 45 degrees, where the disc reaches down to the
// lowest point of a ray (HorizonBetweenPoleAnd).
class RowTests {
public:
    RowTests(const StarChart& chart, std::int32_t cx, std::int32_t row)
        : chart_(chart), cx_(cx), row_(row),
          sinePerPixel_(DeclinationPerPixel(chart) * DegToRad * (1 + 1e-9L)),
          keepsInside_(row >= chart.DiscCenter.y || chart.hemisphere * chart.Latitude >= 45.5L) {}

    // The answer at `offset` pixels right of the meridian; offsets rising
    // from one call to the next.
    bool At(std::int32_t offset) {
        if (offset <= sureUntil_) return sure_;
        const PixelTest test = TestPixel(chart_, cx_ + offset, row_);
        const bool keeps = test.aboveBy <= 0 || (test.inWindow && keepsInside_);
        // Far beyond the rounding of the sine, a hundred-millionth.
        const long double slack = std::fabs(test.aboveBy) - 1e-8L;
        sure_ = test.inWindow;
        sureUntil_ = keeps && slack > 0 ? offset + static_cast<std::int32_t>(slack / sinePerPixel_) : offset;
        return sure_;
    }

    // The last offset the latest answer holds for.
    std::int32_t SureUntil() const { return sureUntil_; }

    // The last offset between `same`, whose answer is `state`, and `other`,
    // whose answer differs, that answers like `same`.
    std::int32_t LastLike(std::int32_t same, bool state, std::int32_t other) const {
        while (std::abs(other - same) > 1) {
            const std::int32_t mid = (same + other) / 2;
            (TestPixel(chart_, cx_ + mid, row_).inWindow == state ? same : other) = mid;
        }
        return same;
    }

private:
    const StarChart& chart_;
    std::int32_t cx_, row_;
    long double sinePerPixel_;
    bool keepsInside_;
    bool sure_ = false;
    std::int32_t sureUntil_ = -1;
};

}  // namespace

bool AboveHorizonLine(const StarChart& chart, std::int32_t x, std::int32_t y) {
    return TestPixel(chart, x, y).inWindow;
}

std::vector<std::pair<SheetPoint, SheetPoint>> HorizonOutlineClimbs(const StarChart& chart, RowMarks& reached) {
    std::vector<std::pair<SheetPoint, SheetPoint>> climbs;
    reached.fill(false);
    const long double firstAzimuth = Northern(chart) ? 0.5L : 180.5L;
    SheetPoint previous = HorizonPoint(chart, firstAzimuth, HorizonAltitude).point;
    MarkRow(reached, previous.y);
    for (std::int32_t i = 1; i <= 360; ++i) {
        const SheetPoint p = HorizonPoint(chart, i + firstAzimuth, HorizonAltitude).point;
        if (p.y == previous.y) continue;
        if (!RowReached(reached, p.y) && p.y < previous.y) climbs.emplace_back(previous, p);
        MarkRow(reached, p.y);
        previous = p;
    }
    return climbs;
}

std::int32_t ClimbingRowX(const SheetPoint& from, const SheetPoint& to, std::int32_t row) {
    const long double slope = static_cast<long double>(to.x - from.x) / (to.y - from.y);
    return Round(slope * (row - from.y) + from.x);
}

std::vector<WindowStretch> WindowStretchesInRow(const StarChart& chart, std::int32_t cx, std::int32_t row,
                                                std::int32_t rim) {
    std::vector<WindowStretch> stretches;
    RowTests tests(chart, cx, row);
    std::int32_t previous = 0;
    bool previousAbove = tests.At(0);
    std::int32_t start = 0;
    for (std::int32_t w = std::min(SampleStep, rim); previous < rim; w = std::min(w + SampleStep, rim)) {
        const bool above = tests.At(w);
        if (above != previousAbove) {
            const std::int32_t edge = tests.LastLike(previous, previousAbove, w);
            if (previousAbove) stretches.push_back({start, edge});
            start = edge + 1;
        }
        previousAbove = above;
        // The samples the answer is sure for hold no edge: on to the last.
        const std::int32_t sure = tests.SureUntil();
        if (sure >= rim)
            previous = rim;
        else
            w = previous = std::max(w, sure / SampleStep * SampleStep);
    }
    if (previousAbove) stretches.push_back({start, rim});
    return stretches;
}
