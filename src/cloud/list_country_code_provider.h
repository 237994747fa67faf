#pragma once

#include "cloud/cloud_records.h"

#include <QList>
#include <QObject>
#include <QProperty>

// The countries the sign-in screen offers; empty until fetched, and after a failed fetch.
class ListCountryCodeProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static ListCountryCodeProvider &instance();

    QList<CountryVoList> state() const { return m_state.value(); }
    QBindable<QList<CountryVoList>> bindableState() { return &m_state; }

    void listAvailableCountries();

signals:
    void stateChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(ListCountryCodeProvider, QList<CountryVoList>, m_state,
                               &ListCountryCodeProvider::stateChanged)
};
