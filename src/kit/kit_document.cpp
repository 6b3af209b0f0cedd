#include "kit/kit_document.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <numbers>
#include <utility>
#include <vector>

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include "base/errors.h"
#include "kit/kit_names.h"
#include "kit/cover_strut.h"
#include "kit/horizon_shade.h"
#include "kit/kit_font.h"
#include "kit/kit_instructions.h"
#include "kit/kit_picture.h"
#include "kit/least_text_height.h"
#include "kit/sheet_pages.h"

namespace {

constexpr double PointsPerMm = 72 / 25.4;
constexpr double PageMargin = 12 * PointsPerMm;
constexpr double ColumnGap = 8 * PointsPerMm;

// The corner marks stand off the picture by the gap and are this long.
constexpr double MarkGap = 2 * PointsPerMm;
constexpr double MarkLength = 4 * PointsPerMm;

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
    return SinkWrite(*static_cast<const ByteSink*>(closure), data, length) ? CAIRO_STATUS_SUCCESS
                                                                              : CAIRO_STATUS_WRITE_ERROR;
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// Text measured in points: Pango's resolution set to 72 dpi.
Layout NewLayout(cairo_t* cr, const std::string& markup, double sizePt, double widthPt) {
    Layout layout(pango_cairo_create_layout(cr), &g_object_unref);
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_cairo_context_set_resolution(context, 72);
    // Glyphs where the font puts them: rounded to whole points, as Pango
    // would, letters stand unevenly.
    pango_context_set_round_glyph_positions(context, FALSE);
    PangoFontDescription* font = pango_font_description_from_string(KitFontFamily);
    pango_font_description_set_size(font, static_cast<int>(sizePt * PANGO_SCALE));
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_context_changed(layout.get());
    if (widthPt > 0) pango_layout_set_width(layout.get(), static_cast<int>(widthPt * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    pango_layout_set_markup(layout.get(), markup.c_str(), -1);
    return layout;
}

double LayoutHeight(PangoLayout* layout) {
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    return static_cast<double>(height) / PANGO_SCALE;
}

// The instruction text at the largest size in steps of a quarter point from
// 10 points down to 6 at which it fits the height (at 6 points in any case):
// laid out at 10 points in a column widened as the size shrinks, and drawn
// scaled down. Unhinted, a text's metrics scale with its size, and fonts at
// one size only are looked up (each size would cost fontconfig a sort of
// all the fonts). A wider column never takes more lines, so the height falls
// with the size. The sizes at which the first layout's paragraphs cannot
// fit even in their fewest lines (least_text_height.h) are passed over, and
// the search steps from the first that may: each layout shapes the whole
// text, and this takes two at the defaults, where the text's area, which
// goes with the square of its size, guessed a size too large and took three.
struct FittedText {
    Layout layout;
    double scale;  // drawn size / 10 points
};

FittedText FittedLayout(cairo_t* cr, const std::string& markup, double widthPt, double heightPt) {
    constexpr double LaidOutPt = 10, StepPt = 0.25;
    constexpr int Steps = 16;  // down to 6 points
    const auto scaleAt = [](int step) { return (LaidOutPt - step * StepPt) / LaidOutPt; };
    // One layout, its column widened step by step: its text is parsed and
    // its fonts chosen once.
    Layout layout = NewLayout(cr, markup, LaidOutPt, widthPt);
    const auto columnAt = [&](int step) { return static_cast<int>(widthPt / scaleAt(step) * PANGO_SCALE); };
    const auto heightAt = [&](int step) {
        pango_layout_set_width(layout.get(), columnAt(step));
        return LayoutHeight(layout.get()) * scaleAt(step);
    };
    if (LayoutHeight(layout.get()) <= heightPt) return {std::move(layout), 1};
    // The text fits at `fitting` (or it is the last step) and not at `tooLarge`.
    int tooLarge = 0, fitting = Steps;
    const std::vector<ParagraphExtent> paragraphs = ParagraphExtents(layout.get());
    const auto surelyTooLarge = [&](int step) {
        const long long least = LeastTextHeight(paragraphs, columnAt(step));
        return static_cast<double>(least) / PANGO_SCALE * scaleAt(step) > heightPt;
    };
    while (tooLarge + 1 < fitting && surelyTooLarge(tooLarge + 1)) ++tooLarge;
    int step = tooLarge + 1;
    while (fitting - tooLarge > 1) {
        step = std::clamp(step, tooLarge + 1, fitting - 1);
        if (heightAt(step) <= heightPt) {
            fitting = step--;
        } else {
            tooLarge = step++;
        }
    }
    heightAt(fitting);
    return {std::move(layout), scaleAt(fitting)};
}

// The page's text; the picture goes into the rectangle returned, in points
// from the page's lower left corner.
PlacedImage DrawInstructionPage(cairo_t* cr, const KitDocument& document, int pageIndex) {
    const KitPaper& paper = document.paper;
    const double textWidth = paper.widthPt - 2 * PageMargin - ColumnGap - PictureWidthPt;
    const FittedText text = FittedLayout(cr, document.instructionMarkup, textWidth, paper.heightPt - 2 * PageMargin);
    cairo_save(cr);
    cairo_translate(cr, PageMargin, PageMargin);
    cairo_scale(cr, text.scale, text.scale);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, text.layout.get());
    cairo_restore(cr);

    const double left = paper.widthPt - PageMargin - PictureWidthPt;
    const double top = PageMargin + 8 * PointsPerMm;
    const double scale = PictureWidthPt / cairo_image_surface_get_width(document.picture);
    const double pictureHeight = cairo_image_surface_get_height(document.picture) * scale;
    const Layout caption = NewLayout(cr, document.pictureCaption, 8, PictureWidthPt);
    cairo_move_to(cr, left, top + pictureHeight + 3 * PointsPerMm);
    pango_cairo_show_layout(cr, caption.get());
    cairo_show_page(cr);
    return {pageIndex, PictureImage(document.picture), true, left, paper.heightPt - top - pictureHeight, PictureWidthPt,
            pictureHeight};
}

// Two short lines at each corner, in the margin, continuing the picture's edges.
void DrawCornerMarks(cairo_t* cr, double left, double top, double right, double bottom) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.3);
    for (const double x : {left, right}) {
        const double outward = x == left ? -1 : 1;
        for (const double y : {top, bottom}) {
            const double upward = y == top ? -1 : 1;
            cairo_move_to(cr, x + outward * MarkGap, y);
            cairo_rel_line_to(cr, outward * MarkLength, 0);
            cairo_move_to(cr, x, y + upward * MarkGap);
            cairo_rel_line_to(cr, 0, upward * MarkLength);
        }
    }
    cairo_stroke(cr);
}

// The label reads upwards in the left margin, clear of what printers leave blank.
void DrawSheetLabel(cairo_t* cr, const std::string& label, double left, double centreY) {
    const Layout layout = NewLayout(cr, label, 9, 0);
    int width = 0, height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    cairo_save(cr);
    cairo_translate(cr, left / 2 - static_cast<double>(height) / PANGO_SCALE / 2,
                    centreY + static_cast<double>(width) / PANGO_SCALE / 2);
    cairo_rotate(cr, -std::numbers::pi / 2);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

// Over the image, in the sheet's pixels.
void DrawSheetOverlay(cairo_t* cr, const KitDocument& document, const KitSheetPage& page, double left, double top) {
    if (page.overlay == SheetOverlay::None) return;
    const double pixelPt = SheetWidthPt / page.sheet->width;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, pixelPt, pixelPt);
    if (page.overlay == SheetOverlay::StrutCutLines) DrawStrutCutLines(document.chart, cr, pixelPt);
    if (page.overlay == SheetOverlay::HorizonShade) DrawHorizonShade(document.chart, cr, pixelPt);
    cairo_restore(cr);
}

// The page's marks, label and overlay; the sheet's image goes into the rectangle
// returned, in points from the page's lower left corner.
PlacedImage DrawSheetPage(cairo_t* cr, const KitDocument& document, const KitSheetPage& page, int pageIndex) {
    const KitPaper& paper = document.paper;
    const double left = (paper.widthPt - SheetWidthPt) / 2;
    const double top = (paper.heightPt - SheetHeightPt) / 2;
    DrawCornerMarks(cr, left, top, left + SheetWidthPt, top + SheetHeightPt);
    DrawSheetLabel(cr, page.name + " \u2013 " + KitLatitudeText(document.chart) + " \u2013 bei 100 % drucken (Tats\u00e4chliche Gr\u00f6\u00dfe)",
                   left, paper.heightPt / 2);
    DrawSheetOverlay(cr, document, page, left, top);
    if (page.names)
        DrawNamesOverSheet(cr, *document.nameLayouts, *page.names, document.chart.settings.colored, left, top,
                           SheetWidthPt / page.sheet->width);
    cairo_show_page(cr);
    return {pageIndex, EncodeSheetImage(*page.sheet), false, left, paper.heightPt - top - SheetHeightPt, SheetWidthPt,
            SheetHeightPt};
}

[[noreturn]] void FailRendering(const std::string& fileName, const std::string& reason) {
    throw StepError("Die Datei " + fileName + " kann nicht erstellt werden: " + reason);
}

std::string LibraryFailure(const std::string& libraryReason) {
    return "Fehler der PDF-Bibliothek (" + libraryReason + ")";
}

void CheckCairo(const std::string& fileName, cairo_status_t status) {
    if (status == CAIRO_STATUS_NO_MEMORY) FailRendering(fileName, "zu wenig Arbeitsspeicher");
    if (status != CAIRO_STATUS_SUCCESS) FailRendering(fileName, LibraryFailure(cairo_status_to_string(status)));
}

// The pages without their images, into memory.
std::vector<std::uint8_t> LayOutKit(const KitDocument& document, const std::string& fileName,
                                    std::vector<PlacedImage>& placed) {
    std::vector<std::uint8_t> layout;
    ByteSink sink = MemorySink(layout);
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(WriteToSink, &sink, document.paper.widthPt,
                                                               document.paper.heightPt);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "sternkarte");
    cairo_t* cr = cairo_create(pdf);
    int pageIndex = 0;
    if (!document.instructionMarkup.empty()) placed.push_back(DrawInstructionPage(cr, document, pageIndex++));
    for (const KitSheetPage& page : document.sheets) placed.push_back(DrawSheetPage(cr, document, page, pageIndex++));
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    const cairo_status_t finished = cairo_surface_status(pdf);
    cairo_surface_destroy(pdf);
    // Pango's font map holds fontconfig's fonts for the thread; a kit is
    // rare, and the next one loads them again.
    pango_cairo_font_map_set_default(nullptr);
    CheckCairo(fileName, drawn);
    CheckCairo(fileName, finished);
    return layout;
}

}  // namespace

void RenderKit(const KitDocument& document, const ByteSink& sink, const std::string& fileName) {
    std::vector<PlacedImage> placed;
    const std::vector<std::uint8_t> layout = LayOutKit(document, fileName, placed);
    try {
        InsertImages(layout, placed, sink);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        FailRendering(fileName, LibraryFailure(failure.what()));
    }
}
