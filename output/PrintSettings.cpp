/*
 * Turns print settings into a Qt page layout with equal margins, settling an automatic orientation
 * by comparing the scale the content reaches on upright and on turned paper.
 */
#include "PrintSettings.h"

#include <QMarginsF>

QPageLayout PrintPageLayout(const TPrintSettings& settings, QSizeF contentSize) {
    const QSizeF paper = QPageSize(settings.Paper).size(QPageSize::Millimeter);
    const double margin = settings.MarginMillimetres;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    switch (settings.Orientation) {
    case TPrintOrientation::Portrait:
        break;
    case TPrintOrientation::Landscape:
        orientation = QPageLayout::Landscape;
        break;
    case TPrintOrientation::Auto: {
        // The scale at which the content fills the room inside the margins.
        const auto fit = [&](double width, double height) {
            if (contentSize.isEmpty()) return 0.0;
            return std::min((width - 2 * margin) / contentSize.width(),
                            (height - 2 * margin) / contentSize.height());
        };
        // A tie, or empty content with 0 on both sides, stays portrait. Content of 400 x 200 on A4
        // with 10 mm margins: 190/400 = 0.475 upright, 277/400 = 0.69 turned, so landscape.
        if (fit(paper.height(), paper.width()) > fit(paper.width(), paper.height()))
            orientation = QPageLayout::Landscape;
        break;
    }
    }
    return {QPageSize(settings.Paper), orientation, QMarginsF(margin, margin, margin, margin),
            QPageLayout::Millimeter};
}
