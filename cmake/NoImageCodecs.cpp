// PNG and JPEG formats that read and write nothing. ImageCodecs.cmake says when and why they are used.

#include <juce_graphics/juce_graphics.h>

// clang-format off
namespace juce
{
// juce_graphics declares these classes, so their members must be defined under the same names for
// the library to link.
PNGImageFormat::PNGImageFormat() = default;
PNGImageFormat::~PNGImageFormat() = default;
String PNGImageFormat::getFormatName()                                 { return "PNG"; }
bool PNGImageFormat::usesFileExtension (const File&)                   { return false; }
// With false from here, JUCE's search for a format that fits a stream passes this one over.
bool PNGImageFormat::canUnderstand (InputStream&)                      { return false; }
// A null image, for which isValid() is false.
Image PNGImageFormat::decodeImage (InputStream&)                       { return {}; }
// Reports failure with the stream left untouched.
bool PNGImageFormat::writeImageToStream (const Image&, OutputStream&)  { return false; }

// The value has no effect, since writeImageToStream() below ignores it.
JPEGImageFormat::JPEGImageFormat() : quality (-1.0f) {}
JPEGImageFormat::~JPEGImageFormat() = default;
String JPEGImageFormat::getFormatName()                                { return "JPEG"; }
bool JPEGImageFormat::usesFileExtension (const File&)                  { return false; }
bool JPEGImageFormat::canUnderstand (InputStream&)                     { return false; }
Image JPEGImageFormat::decodeImage (InputStream&)                      { return {}; }
bool JPEGImageFormat::writeImageToStream (const Image&, OutputStream&) { return false; }
} // namespace juce
