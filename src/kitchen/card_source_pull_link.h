#pragma once

// What the card source store needs from the link to the main cashier: a request for the full card list.
// The answer comes back later through HomeCardSourceDataNotifier::setState.
class CardSourcePullLink {
public:
    virtual ~CardSourcePullLink() = default;
    virtual void pullKdsCardData() = 0;
};
