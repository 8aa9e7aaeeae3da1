// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons drawn in their four states, checked at the pixels that
// show the frame, the edge and where the picture sits.
#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "ui/button_face.h"

#include <algorithm>

namespace {

const COLORREF Black = RGB(0, 0, 0);
const COLORREF White = RGB(255, 255, 255);
const COLORREF Gray = RGB(128, 128, 128);
const COLORREF LightGray = RGB(192, 192, 192);
const COLORREF Ground = RGB(255, 0, 255);

class ButtonFace : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        GetClientRect(Item(IDC_ENVELOPE), &client_);
        top_ = LOWORD(GetDialogBaseUnits()) >= 9 ? 8 : 4;
        dc_ = CreateImageDC(client_.right, client_.bottom, Ground);
    }
    void TearDown() override {
        DeleteImageDC(dc_);
        MainWindowTest::TearDown();
    }

    void Draw(UINT action, UINT state, int id = IDC_ENVELOPE) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(id);
        item.itemAction = action;
        item.itemState = state;
        item.hwndItem = Item(id);
        item.hDC = dc_;
        item.rcItem = client_;
        EXPECT_EQ(DrawButtonFace(Main(), static_cast<WPARAM>(id), &item), 0);
    }

    COLORREF At(int x, int y) const { return ImagePixel(dc_, x, y); }

    // The box around what the picture and the caption put inside the frame:
    // every pixel that is neither the face nor an edge colour.
    RECT InkBox() const {
        RECT box{W(), H(), -1, -1};
        for (int y = 1; y < H() - 1; ++y)
            for (int x = 1; x < W() - 1; ++x) {
                const COLORREF c = At(x, y);
                if (c == LightGray || c == White || c == Gray)
                    continue;
                box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
                           std::max<LONG>(box.bottom, y)};
            }
        return box;
    }

    // The darkest pixel of the caption's rows, as the sum of its three colours.
    int DarkestInCaptionRows() const {
        int darkest = 3 * 255;
        for (int y = H() - 12; y < H() - 3; ++y)
            for (int x = 4; x < W() - 4; ++x) {
                const COLORREF c = At(x, y);
                darkest = std::min(darkest, GetRValue(c) + GetGValue(c) + GetBValue(c));
            }
        return darkest;
    }

    void Clear() {
        DeleteImageDC(dc_);
        dc_ = CreateImageDC(client_.right, client_.bottom, Ground);
    }
    int W() const { return client_.right; }
    int H() const { return client_.bottom; }

    RECT client_{};
    int top_ = 4;
    HDC dc_ = nullptr;
};

// The envelope picture has a black outline whose top left corner is pixel
// (3, 3) of its icon; its gray version has it in gray.
constexpr int EnvelopeCorner = 3;

} // namespace

TEST_F(ButtonFace, UpShowsTheFrameTheRaisedEdgeAndThePicture) {
    Draw(ODA_DRAWENTIRE, 0);
    EXPECT_EQ(At(0, 0), Black);
    EXPECT_EQ(At(W() - 1, H() - 1), Black);
    EXPECT_EQ(At(1, H() / 2), White);      // highlight, inner left
    EXPECT_EQ(At(W() / 2, 1), White);      // highlight, inner top
    EXPECT_EQ(At(W() - 2, H() / 2), Gray); // shadow two pixels wide, inner right
    EXPECT_EQ(At(W() - 3, H() / 2), Gray);
    EXPECT_EQ(At(W() / 2 + 10, H() - 2), Gray); // and inner bottom
    EXPECT_EQ(At(2, H() / 2), LightGray);       // the face
    const int x = W() / 2 - 17 + EnvelopeCorner;
    const int y = top_ - 1 + EnvelopeCorner;
    EXPECT_EQ(At(x, y), Black);
    EXPECT_EQ(At(x - 1, y - 1), LightGray);
}

TEST_F(ButtonFace, FocusedDrawsADoubleFrameAndMovesTheEdgeInside) {
    Draw(ODA_FOCUS, ODS_FOCUS);
    EXPECT_EQ(At(0, 0), Black);
    EXPECT_EQ(At(1, 1), Black);
    EXPECT_EQ(At(1, H() / 2), Black);
    EXPECT_EQ(At(2, H() / 2), White);
    EXPECT_EQ(At(W() - 3, H() / 2), Gray);
    EXPECT_EQ(At(W() - 4, H() / 2), Gray);
    const int x = (W() - 1) / 2 - 17 + EnvelopeCorner;
    EXPECT_EQ(At(x, top_ - 1 + EnvelopeCorner), Black);
}

TEST_F(ButtonFace, PressedIsSunkenWithThePictureOnePixelFurther) {
    Draw(ODA_SELECT, ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(At(1, 1), Black);
    EXPECT_EQ(At(2, H() / 2), Gray);            // shadow along the inner left
    EXPECT_EQ(At(W() / 2, 2), Gray);            // and the inner top
    EXPECT_EQ(At(W() - 3, H() / 2), LightGray); // no shadow on the right
    const int x = (W() - 1) / 2 - 16 + EnvelopeCorner;
    EXPECT_EQ(At(x, top_ + EnvelopeCorner), Black);
    EXPECT_EQ(At(x - 1, top_ + EnvelopeCorner - 1), LightGray);
}

TEST_F(ButtonFace, DisabledShowsTheGrayPicture) {
    Draw(ODA_DRAWENTIRE, ODS_DISABLED);
    EXPECT_EQ(At(1, H() / 2), White);
    EXPECT_EQ(At(W() - 2, H() / 2), Gray);
    const int x = W() / 2 - 17 + EnvelopeCorner;
    EXPECT_EQ(At(x, top_ - 1 + EnvelopeCorner), Gray);
}

TEST_F(ButtonFace, PressedMovesThePictureAndTheCaptionOnePixelRightAndDown) {
    Draw(ODA_DRAWENTIRE, 0);
    const RECT up = InkBox();
    ASSERT_LT(up.left, up.right);
    Clear();
    Draw(ODA_DRAWENTIRE, ODS_SELECTED);
    const RECT pressed = InkBox();
    EXPECT_EQ(pressed.left, up.left + 1);
    EXPECT_EQ(pressed.top, up.top + 1);
    EXPECT_EQ(pressed.right, up.right + 1);
    EXPECT_EQ(pressed.bottom, up.bottom + 1);
}

TEST_F(ButtonFace, ReleasedDrawsUpAgainWithTheDoubleFrame) {
    Draw(ODA_SELECT, ODS_SELECTED | ODS_FOCUS);
    Draw(ODA_SELECT, ODS_FOCUS);
    EXPECT_EQ(At(1, 1), Black);
    EXPECT_EQ(At(2, H() / 2), White);      // highlight again, inside the double frame
    EXPECT_EQ(At(W() - 3, H() / 2), Gray); // and the shadow on the right
    EXPECT_EQ(At(W() - 4, H() / 2), Gray);
}

TEST_F(ButtonFace, TheCaptionIsBlackWhenEnabledAndGrayWhenDisabled) {
    Draw(ODA_DRAWENTIRE, 0);
    EXPECT_LT(DarkestInCaptionRows(), 3 * 64);
    Clear();
    Draw(ODA_DRAWENTIRE, ODS_DISABLED);
    EXPECT_GE(DarkestInCaptionRows(), 3 * 120);
    EXPECT_LT(DarkestInCaptionRows(), 3 * 192); // but there is a caption
}

TEST_F(ButtonFace, NothingIsDrawnForOtherKindsOfItemOrActions) {
    DRAWITEMSTRUCT item{};
    item.CtlType = 1;
    item.CtlID = IDC_ENVELOPE;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = Item(IDC_ENVELOPE);
    item.hDC = dc_;
    DrawButtonFace(Main(), IDC_ENVELOPE, &item);
    Draw(0, 0);
    EXPECT_EQ(At(0, 0), Ground);
    EXPECT_EQ(At(W() / 2, H() / 2), Ground);
}

TEST_F(ButtonFace, EachButtonHasItsFace) {
    const int faces[][2] = {{600, 1}, {603, 1}, {604, 2}, {605, 3}, {606, 4}, {607, 5},
                            {608, 6}, {609, 7}, {610, 8}, {612, 9}, {507, 0}};
    for (const auto& [id, face] : faces)
        EXPECT_EQ(FaceIndexOf(id), face) << id;
}
