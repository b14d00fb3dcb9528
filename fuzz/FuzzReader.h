// Runs one reader on one input: the errors readers raise for bad files are expected; anything
// else (another exception, a crash, a sanitizer report) is a finding.
#pragma once

#include "Exceptions.h"
#include "Graphic.h"

#include <QByteArrayView>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <memory>

template <typename Reader>
void FuzzReader(Reader reader, const std::uint8_t* data, std::size_t size) {
    try {
        std::unique_ptr<TGraphic> graphic = reader(
            QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        // Graphics that draw themselves are painted too, on a small picture: their playback
        // runs there.
        if (graphic && graphic->Pixels().isNull()) {
            QImage target(64, 64, QImage::Format_RGB32);
            target.fill(Qt::white);
            QPainter painter(&target);
            graphic->Paint(painter, -graphic->Width() / 4, -graphic->Height() / 4);
        }
    } catch (const Exception&) {
    }
}
