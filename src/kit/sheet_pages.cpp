/*
 * Puts already compressed images into the pages of a PDF held in memory. InsertImages parses the
 * PDF, and DrawImageFirst then stores each image as an object of its page and prepends a short
 * content stream that paints it. The finished document is built completely in memory before the
 * sink gets it, so an exception on the way leaves the sink untouched.
 */
#include "kit/sheet_pages.h"

#include <array>
#include <charconv>
#include <memory>
#include <string>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>


namespace {

using Object = QPDFObjectHandle;

// [/Indexed /DeviceRGB highest-index <red green blue of each colour>]
Object ColourSpace(const SheetImage& image) {
    if (image.palette.empty()) return Object::newName("/DeviceRGB");
    std::string table;
    // Three bytes per colour, red first: 0xFF8000 becomes FF 80 00.
    for (const std::uint32_t colour : image.palette)
        table += {static_cast<char>(colour >> 16), static_cast<char>(colour >> 8), static_cast<char>(colour)};
    return Object::newArray({Object::newName("/Indexed"), Object::newName("/DeviceRGB"),
                             Object::newInteger(static_cast<long long>(image.palette.size()) - 1),
                             Object::newString(table)});
}

Object ImageObject(QPDF& pdf, const PlacedImage& placed) {
    const SheetImage& image = placed.image;
    Object stream = pdf.newStream();
    Object dictionary = stream.getDict();
    dictionary.replaceKey("/Type", Object::newName("/XObject"));
    dictionary.replaceKey("/Subtype", Object::newName("/Image"));
    dictionary.replaceKey("/Width", Object::newInteger(image.width));
    dictionary.replaceKey("/Height", Object::newInteger(image.height));
    dictionary.replaceKey("/ColorSpace", ColourSpace(image));
    // Eight bits per palette index or per colour component, so the data holds one byte a pixel
    // with a palette and three without.
    dictionary.replaceKey("/BitsPerComponent", Object::newInteger(8));
    dictionary.replaceKey("/Interpolate", Object::newBool(placed.smoothed));
    // The bytes are stored as they are, already deflated; the null stands for no decode
    // parameters, hence no predictor.
    stream.replaceStreamData(image.deflated, Object::newName("/FlateDecode"), Object::newNull());
    return stream;
}

// A number as a PDF content stream takes it: no exponent, a point as the
// decimal mark whatever the locale.
std::string PdfNumber(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 4).ptr;
    return {text.data(), end};
}

// The image under everything the page already shows.
void DrawImageFirst(QPDF& pdf, QPDFPageObjectHelper& page, const PlacedImage& placed) {
    // With true, inherited or shared resources are first copied to this page, so that the new
    // entry does not turn up on others.
    Object resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = Object::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    if (!resources.hasKey("/XObject")) resources.replaceKey("/XObject", Object::newDictionary());
    int suffix = 1;
    // The first free name from /Sheet1 on; a second image on the same page gets /Sheet2.
    const std::string name = resources.getUniqueResourceName("/Sheet", suffix);
    resources.getKey("/XObject").replaceKey(name, ImageObject(pdf, placed));
    // An image fills the unit square, which the matrix stretches and moves: width 200, height 100,
    // left 50 and bottom 30 take its corner (1, 1) to (250, 130). q and Q keep the matrix from the
    // page's own drawing.
    const std::string drawing = "q " + PdfNumber(placed.widthPt) + " 0 0 " + PdfNumber(placed.heightPt) + " " +
                                PdfNumber(placed.leftPt) + " " + PdfNumber(placed.bottomPt) + " cm " + name +
                                " Do Q\n";
    page.addPageContents(pdf.newStream(drawing), true);
}

}  // namespace

void InsertImages(const std::vector<std::uint8_t>& layout, const std::vector<PlacedImage>& images,
                  const ByteSink& sink) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // qpdf reads from this memory without copying it, so `layout` must stay unchanged as long as
    // `pdf` lives.
    pdf.processMemoryFile("kit", reinterpret_cast<const char*>(layout.data()), layout.size());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    for (const PlacedImage& placed : images) DrawImageFirst(pdf, pages.at(static_cast<std::size_t>(placed.page)), placed);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    SinkWrite(sink, written->getBuffer(), written->getSize());
}
