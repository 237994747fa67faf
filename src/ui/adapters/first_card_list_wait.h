#pragma once

// Whether the home screen still waits for its first card list, so that it shows a spinner rather than
// "no dishes" while a slow main cashier has not answered yet. The wait starts when the screen asks for the
// list and the store holds none; it ends when a list arrives, or when a request that ran after the asking
// ends without one (a failed or timed-out pull: then the empty view is the truth).
class FirstCardListWait {
public:
    void asked(bool storeHasList, bool requestInFlight) {
        m_waiting = !storeHasList;
        m_sawRequest = requestInFlight;
    }
    void requestInFlightChanged(bool inFlight) {
        if (inFlight)
            m_sawRequest = true;
        else if (m_sawRequest)
            m_waiting = false;
    }
    void listArrived() { m_waiting = false; }
    bool waiting() const { return m_waiting; }

private:
    bool m_waiting = false;
    bool m_sawRequest = false;
};
