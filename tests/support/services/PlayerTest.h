#pragma once

#include "support/platform/PlatformTest.h"

namespace Orvane {

/// A test with the tables, the texts and a new player's records loaded, as the title leaves them. A restart loads the
/// same player again.
class PlayerTest : public PlatformTest {
protected:
    static constexpr std::string_view PlayerId = "player";

    void SetUp() override { LoadPlayer(); }
    void OnRestarted() override { LoadPlayer(); }

    /// What the last load answered, and whether every step of it succeeded.
    bool answered = false;
    bool loaded = false;
    /// Whether the next start signs in before it loads, as the title does when the sign-in answers.
    bool signInFirst = false;

private:
    void LoadPlayer();
};

}  // namespace Orvane
