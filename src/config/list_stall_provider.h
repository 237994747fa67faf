#pragma once

#include "config/stall_info.h"

#include <QObject>
#include <QProperty>

// The store's stall list (empty until fetched). The fetch itself is a cloud call made above this
// layer, which hands the answer to setStalls.
class ListStallProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(StallInfoList state READ state NOTIFY stateChanged BINDABLE bindableState)
public:
    using QObject::QObject;
    StallInfoList state() const { return m_state.value(); }
    QBindable<StallInfoList> bindableState() { return &m_state; }
    void setStalls(const StallInfoList &stalls) { m_state.setValue(stalls); }

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(ListStallProvider, StallInfoList, m_state, &ListStallProvider::stateChanged)
};
