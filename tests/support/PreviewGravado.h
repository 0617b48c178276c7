#pragma once
// Where a report's preview goes in a test: the texts of the first page of each
// preview shown (an empty list for a report without pages). Install it with
// report::ScopedDevices.
#include <QList>
#include <QStringList>

#include "platform/report/Devices.h"
#include "platform/report/Document.h"

struct PreviewGravado : report::Devices {
    bool Print(const report::Document&, const report::PrintOptions&) override { return false; }
    void Preview(const report::Document& document, const QString&) override {
        textos << (document.PageCount() > 0 ? document.Pages(0).Texts() : QStringList());
    }
    QList<QStringList> textos;
};
