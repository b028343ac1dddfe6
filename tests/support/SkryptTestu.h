#pragma once

namespace testy {

// The scripted answers of one Qt Test function. Rozpocznij (in init) turns a
// fresh, empty script on. Zakoncz (in cleanup) fails the test on a box that
// came unexpected or with another text and on answers left unused, then turns
// the script off again, back to how it was before: the Qt Test main keeps one
// on for the whole run, so that no box can ever wait for a click.
class TSkryptTestu {
public:
    void Rozpocznij();
    void Zakoncz();

private:
    bool wlaczonyPrzed = false;
};

} // namespace testy
