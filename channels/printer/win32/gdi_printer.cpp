// The system's default printer through GDI: a printer device context, one document per print
// job, one page per sheet, each character drawn where the page composer puts it, in twips.
#include <windows.h>

#include <commdlg.h>
#include <winspool.h>

#include <memory>
#include <new>
#include <optional>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/errors/system_errors.h"
#include "channels/printer/printer_device.h"

namespace pasken {

namespace {

constexpr int twipsMapping = MM_TWIPS;  // 6: 1440 logical units an inch, y growing upwards
// A twip is a twentieth of a point, so 10.5 × 20 = 210. Given to CreateFont as a positive height,
// it asks for the height of the cell, not of the character alone.
constexpr int cellHeight = 210;         // 10.5 points
// In twips too, hence 2 points of extra space per character; it counts in twips only once the
// mapping mode is set.
constexpr int characterExtra = 40;
constexpr const char* mincho = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";  // "ＭＳ 明朝"

// Must directly follow the failing call, because a later system call may overwrite the last error.
[[noreturn]] void failWithLastError() { fail(errorNumberOfWindowsError(GetLastError())); }

struct DefaultPrinter {
  std::string driver;
  std::string device;
};

// The default printer as the print setup dialog would offer it, without showing the dialog.
std::optional<DefaultPrinter> findDefaultPrinter() {
  // Zeroed because PD_RETURNDEFAULT requires hDevMode and hDevNames to be null on entry; the call
  // then allocates both, and they are freed below.
  PRINTDLGA request{};
  request.lStructSize = sizeof request;
  request.Flags = PD_RETURNDEFAULT | PD_PRINTSETUP | PD_NOPAGENUMS | PD_NOSELECTION |
                  PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;
  if (!PrintDlgA(&request)) return std::nullopt;
  DefaultPrinter printer;
  if (request.hDevNames) {
    auto* names = static_cast<const DEVNAMES*>(GlobalLock(request.hDevNames));
    const char* base = reinterpret_cast<const char*>(names);
    // The offsets count characters from the start of the DEVNAMES block, hence the char pointer.
    // Both names are copied before the block is unlocked and freed.
    printer.driver = base + names->wDriverOffset;
    printer.device = base + names->wDeviceOffset;
    GlobalUnlock(request.hDevNames);
    GlobalFree(request.hDevNames);
  }
  if (request.hDevMode) GlobalFree(request.hDevMode);
  if (printer.device.empty()) return std::nullopt;
  return printer;
}

// The printer's own default settings: paper size and orientation are left to the printer.
std::unique_ptr<char[]> defaultSettingsOf(DefaultPrinter& printer) {
  char* device = printer.device.data();
  // With mode 0 the call only returns the size needed, which can exceed sizeof(DEVMODEA) because
  // drivers append private data.
  LONG size = DocumentPropertiesA(nullptr, nullptr, device, nullptr, nullptr, 0);
  if (size <= 0) fail(error::systemFailure);
  // nothrow lets a failed allocation become error 7 instead of std::bad_alloc.
  std::unique_ptr<char[]> settings(new (std::nothrow) char[size]);
  if (!settings) fail(error::outOfMemory);
  auto* record = reinterpret_cast<DEVMODEA*>(settings.get());
  if (DocumentPropertiesA(nullptr, nullptr, device, record, nullptr, DM_OUT_BUFFER) != IDOK)
    fail(error::systemFailure);
  return settings;
}

// Multiplies first to keep precision: 4960 dots at 600 per inch give 7142400 / 600 = 11904 twips,
// while dividing first would give 8 × 1440 = 11520.
int twipsOf(int dots, int dotsPerInch) { return dots * 1440 / dotsPerInch; }

// What beginSheet changes in the device context, to be put back when the sheet ends.
struct DrawingState {
  // Each initial value is what the matching GDI call returns on failure, so a field still holding
  // it means there is nothing to put back.
  int mapMode = 0;
  int backgroundMode = 0;
  UINT alignment = GDI_ERROR;
  COLORREF color = CLR_INVALID;
  HGDIOBJ font = nullptr;
  int extra = static_cast<int>(0x80000000);
};

// Holds one document at a time: dc_ is set by beginDocument and cleared by endDocument, and
// sheetOpen_ tells whether a page is started on it. Drawing settings last for one sheet only.
class GdiPrinter final : public PrinterDevice {
 public:
  bool hasDefaultPrinter() override { return findDefaultPrinter().has_value(); }
  void beginDocument(const std::string& documentName) override;
  SheetMetrics beginSheet() override;
  void drawText(int x, int y, std::string_view bytes) override;
  void endSheet() override;
  void endDocument() override;

 private:
  void selectFont();
  SheetMetrics measureSheet() const;
  void restoreDrawingState();
  void releaseDeviceContext();

  HDC dc_ = nullptr;
  bool sheetOpen_ = false;
  DrawingState saved_;
  HFONT font_ = nullptr;
};

void GdiPrinter::beginDocument(const std::string& documentName) {
  std::optional<DefaultPrinter> printer = findDefaultPrinter();
  if (!printer) fail(error::systemFailure);
  std::unique_ptr<char[]> settings = defaultSettingsOf(*printer);
  dc_ = CreateDCA(printer->driver.c_str(), printer->device.c_str(), nullptr,
                  reinterpret_cast<const DEVMODEA*>(settings.get()));
  if (!dc_) failWithLastError();
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = documentName.c_str();
  if (StartDocA(dc_, &document) <= 0) {
    // Read before releaseDeviceContext, whose DeleteDC could replace the code. With dc_ null
    // again, a later endDocument does nothing.
    DWORD code = GetLastError();
    releaseDeviceContext();
    fail(errorNumberOfWindowsError(code));
  }
}

SheetMetrics GdiPrinter::beginSheet() {
  if (StartPage(dc_) <= 0) failWithLastError();
  // Set before the steps that can fail, so that endSheet still ends the page and undoes the
  // changes made so far if one of them raises an error.
  sheetOpen_ = true;
  // Comes first because the font height, the character spacing and the measured extent are all
  // taken in the units of the current mapping mode.
  saved_.mapMode = SetMapMode(dc_, twipsMapping);
  saved_.backgroundMode = SetBkMode(dc_, TRANSPARENT);
  saved_.alignment = SetTextAlign(dc_, TA_LEFT | TA_TOP);
  saved_.color = SetTextColor(dc_, RGB(0, 0, 0));
  selectFont();
  saved_.extra = SetTextCharacterExtra(dc_, characterExtra);
  if (saved_.extra == static_cast<int>(0x80000000)) failWithLastError();
  SIZE dot;
  // Measured after selectFont, so that dot.cy is the height in the printing font, in twips.
  if (!GetTextExtentPoint32A(dc_, ".", 1, &dot)) failWithLastError();
  SheetMetrics sheet = measureSheet();
  sheet.characterHeight = dot.cy;
  return sheet;
}

void GdiPrinter::selectFont() {
  font_ = CreateFontA(cellHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, mincho);
  if (!font_) failWithLastError();
  HGDIOBJ previous = SelectObject(dc_, font_);
  if (!previous || previous == HGDI_ERROR) failWithLastError();
  // Stored only after a successful selection, so restoreDrawingState never selects an invalid
  // handle; font_ is already set by then and gets deleted either way.
  saved_.font = previous;
}

// The device reports these sizes in dots whatever the mapping mode, and each axis is converted
// with its own resolution, since the two can differ.
SheetMetrics GdiPrinter::measureSheet() const {
  int perInchX = GetDeviceCaps(dc_, LOGPIXELSX);
  int perInchY = GetDeviceCaps(dc_, LOGPIXELSY);
  SheetMetrics sheet;
  sheet.physicalWidth = twipsOf(GetDeviceCaps(dc_, PHYSICALWIDTH), perInchX);
  sheet.physicalHeight = twipsOf(GetDeviceCaps(dc_, PHYSICALHEIGHT), perInchY);
  sheet.offsetX = twipsOf(GetDeviceCaps(dc_, PHYSICALOFFSETX), perInchX);
  sheet.offsetY = twipsOf(GetDeviceCaps(dc_, PHYSICALOFFSETY), perInchY);
  sheet.printableWidth = twipsOf(GetDeviceCaps(dc_, HORZRES), perInchX);
  sheet.printableHeight = twipsOf(GetDeviceCaps(dc_, VERTRES), perInchY);
  return sheet;
}

void GdiPrinter::drawText(int x, int y, std::string_view bytes) {
  // The caller's y grows downwards but MM_TWIPS counts upwards, so a character 210 twips down the
  // sheet is drawn at -210.
  TabbedTextOutA(dc_, x, -y, bytes.data(), static_cast<int>(bytes.size()), 0, nullptr, 0);
}

// Puts back only what beginSheet got to change before it stopped.
void GdiPrinter::restoreDrawingState() {
  // The old font goes back first, because a font still selected into a device context must not be
  // deleted. The mapping mode is restored last, so the spacing is put back in the units it was
  // saved in.
  if (saved_.font) SelectObject(dc_, saved_.font);
  if (saved_.extra != static_cast<int>(0x80000000)) SetTextCharacterExtra(dc_, saved_.extra);
  if (saved_.color != CLR_INVALID) SetTextColor(dc_, saved_.color);
  if (saved_.alignment != GDI_ERROR) SetTextAlign(dc_, saved_.alignment);
  if (saved_.backgroundMode) SetBkMode(dc_, saved_.backgroundMode);
  if (saved_.mapMode) SetMapMode(dc_, saved_.mapMode);
  saved_ = DrawingState{};
  if (font_) DeleteObject(font_);
  font_ = nullptr;
}

void GdiPrinter::endSheet() {
  if (!sheetOpen_) return;
  // Cleared before EndPage can fail, so that endDocument does not end the same page twice.
  sheetOpen_ = false;
  restoreDrawingState();
  if (EndPage(dc_) <= 0) failWithLastError();
}

// Every step is taken even when one fails, so that the job still reaches the printer and the
// device context is released; the first failure is the one raised.
void GdiPrinter::endDocument() {
  if (!dc_) return;
  std::optional<RuntimeError> firstFailure;
  try {
    endSheet();
  } catch (const RuntimeError& failure) {
    firstFailure = failure;
  }
  if (EndDoc(dc_) <= 0 && !firstFailure)
    firstFailure = RuntimeError(errorNumberOfWindowsError(GetLastError()));
  HDC dc = dc_;
  // Cleared before the deletion, so that another endDocument returns at once even when this one
  // throws.
  dc_ = nullptr;
  if (!DeleteDC(dc) && !firstFailure)
    firstFailure = RuntimeError(errorNumberOfWindowsError(GetLastError()));
  if (firstFailure) throw *firstFailure;
}

// Used when StartDoc fails; the result of DeleteDC is ignored because the caller reports the
// earlier error.
void GdiPrinter::releaseDeviceContext() {
  DeleteDC(dc_);
  dc_ = nullptr;
}

}  // namespace

PrinterDevice& systemPrinter() {
  // Created on the first call and shared by all callers, so they also share its open document.
  static GdiPrinter printer;
  return printer;
}

}  // namespace pasken
