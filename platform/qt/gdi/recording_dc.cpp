// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' recording DC: draws nothing, keeps every text written, with the
// face and height of the font as the program asked for it, and every
// rectangle filled with the colour of its brush, and measures text
// with the test's function. It stands for a 300-dpi printer page of 8 x 10.5
// inches (a letter sheet less its margins).
#include "platform/qt/gdi/device_context.h"
#include "platform/qt/gdi/gdi_objects.h"
#include "platform/seams.h"

#include <cstring>

namespace {

// Keeps lists in place of a picture: the text and rectangle calls append a record stamped with the
// current page, and the document calls move a small state machine of inDoc, page, pagesEnded and
// jobEnd. The free functions below read these back.
class RecordingDC final : public DeviceContextObject {
public:
    explicit RecordingDC(TextExtentFunction extents) : extents_(std::move(extents)) {
        dpiX = 300;
        dpiY = 300;
    }
    // With no painter or device to offer, this DC relies on RecordText and FixedExtent answering
    // before the text code needs either.
    QPainter* Painter() override { return nullptr; }
    QPaintDevice* Device() override { return nullptr; }
    // 8 inches at 300 dpi are 2400 pixels, and 10.5 inches are 3150.
    int DeviceWidth() const override { return 2400; }
    int DeviceHeight() const override { return 3150; }
    bool RecordText(int x, int y, const std::string& text) override {
        const auto* selected = static_cast<const GdiObject*>(font);
        RecordedText record;
        record.x = x;
        record.y = y;
        record.text = text;
        // strnlen stops at LF_FACESIZE, so a face name that fills the whole array without a
        // terminating zero is not read past its end.
        record.face.assign(selected->font.lfFaceName, strnlen(selected->font.lfFaceName, LF_FACESIZE));
        record.fontHeight = selected->font.lfHeight;
        record.page = page;
        recorded.push_back(record);
        return true;
    }
    // The result always holds a value, so MeasureText never builds font metrics on the null
    // device. Without a test function every text measures 0 x 0.
    std::optional<SIZE> FixedExtent(const std::string& text) override { return extents_ ? extents_(text) : SIZE{}; }
    bool RecordRectangle(const RECT& rect, HBRUSH brush) override {
        const auto* fill = static_cast<const GdiObject*>(LiveGdiObject(brush, GdiKind::Brush));
        RecordedRectangle record;
        record.rect = rect;
        // Only a live solid brush counts as a fill. A hollow, pattern or unknown brush is still
        // recorded, with filled false and colour 0, so a reader must check filled before taking 0
        // for black.
        record.filled = fill != nullptr && !fill->hollow && fill->image.isNull();
        record.fill = record.filled ? fill->colour : 0;
        record.page = page;
        rectangles.push_back(record);
        return true;
    }

    int StartDocument(const DOCINFO&) override {
        if (inDoc) {
            return -1;
        }
        inDoc = true;
        // Only the job's end is reset; page and pagesEnded run on, so a second job on the same DC
        // continues the numbering of the first.
        jobEnd = 0;
        return 1;
    }
    int StartPage() override {
        if (!inDoc) {
            return -1;
        }
        // Counted at the start of a page, so the first page's records carry 1 and anything drawn
        // before it carries 0.
        ++page;
        return 1;
    }
    int EndPage() override {
        if (!inDoc) {
            return -1;
        }
        ++pagesEnded;
        return 1;
    }
    int EndDocument() override { return EndJob(1); }
    int AbortDocument() override { return EndJob(-1); }

    std::vector<RecordedText> recorded;
    std::vector<RecordedRectangle> rectangles;
    int page = 0;
    int pagesEnded = 0;
    // 0 while no job has ended since the last start, 1 after EndDocument, -1 after AbortDocument.
    int jobEnd = 0;
    bool inDoc = false;

private:
    int EndJob(int how) {
        if (!inDoc) {
            return -1;
        }
        inDoc = false;
        jobEnd = how;
        return 1;
    }
    TextExtentFunction extents_;
};

} // namespace

HDC CreateRecordingDC(TextExtentFunction extents) {
    return AdoptDC(new RecordingDC(std::move(extents)));
}

// The reference is to the DC's own list: it grows with further drawing and is invalid once the DC
// is deleted. Any other handle gets the shared empty list.
const std::vector<RecordedText>& RecordedTextOf(HDC dc) {
    static const std::vector<RecordedText> none;
    auto* recording = dynamic_cast<RecordingDC*>(LiveDC(dc));
    return recording != nullptr ? recording->recorded : none;
}

const std::vector<RecordedRectangle>& RecordedRectanglesOf(HDC dc) {
    static const std::vector<RecordedRectangle> none;
    auto* recording = dynamic_cast<RecordingDC*>(LiveDC(dc));
    return recording != nullptr ? recording->rectangles : none;
}

// Counts pages that were ended, so a page started but not ended is left out.
int RecordedPagesOf(HDC dc) {
    auto* recording = dynamic_cast<RecordingDC*>(LiveDC(dc));
    return recording != nullptr ? recording->pagesEnded : 0;
}

int RecordedJobEndOf(HDC dc) {
    auto* recording = dynamic_cast<RecordingDC*>(LiveDC(dc));
    return recording != nullptr ? recording->jobEnd : 0;
}
