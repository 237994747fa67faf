/*
 * Fetches the country list through NetworkRepository and publishes it in one bindable property.
 */
#include "cloud/list_country_code_provider.h"

#include "cloud/network_repository.h"

#include <QPointer>

ListCountryCodeProvider &ListCountryCodeProvider::instance() {
    static auto *provider = new ListCountryCodeProvider;
    return *provider;
}

void ListCountryCodeProvider::listAvailableCountries() {
    QPointer<ListCountryCodeProvider> self(this);
    NetworkRepository::instance().listAvailableCountries(
        [self](std::optional<ListAvailableCountriesEntity> answer) {
            if (!self) return;
            // A failed call and an answer without a list both replace the earlier countries with
            // an empty list.
            self->m_state.setValue(answer && answer->countryVoList ? *answer->countryVoList
                                                                   : QList<CountryVoList>());
        });
}
