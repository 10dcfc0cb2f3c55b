#pragma once
// Colours and sizes shared by the tool-panel widgets, in one place so the strip, the panels and
// their sections look like one piece.
#include <QColor>

namespace toolpanelstyle {

inline const QColor HeaderTop{0x56, 0x7a, 0xa6};
inline const QColor HeaderBottom{0x3d, 0x5f, 0x8a};
inline const QColor HeaderText{0xff, 0xff, 0xff};
inline const QColor SectionTop{0xee, 0xf2, 0xf8};
inline const QColor SectionBottom{0xdb, 0xe4, 0xef};
inline const QColor SectionText{0x1d, 0x33, 0x52};
inline const QColor Body{0xfb, 0xfc, 0xfe};
inline const QColor Border{0xa7, 0xb7, 0xcb};
inline const QColor StripBackground{0xd6, 0xdf, 0xea};
inline const QColor TabHover{0xe9, 0xef, 0xf6};
inline const QColor Link{0x00, 0x00, 0xff};

constexpr int HeaderHeight = 22;        // panel caption band
constexpr int SectionTitleHeight = 20;  // section caption band, part of the section's height
constexpr int TabColumnWidth = 17;      // the strip's tab column
constexpr int PanelWidth = 200;         // an open panel
constexpr int TabIconSize = 14;

}  // namespace toolpanelstyle
