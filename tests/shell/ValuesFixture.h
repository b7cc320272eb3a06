// A fresh in-memory settings store installed for one test, as a new install sees it.
#pragma once

#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

struct FreshStore : ::testing::Test {
    engine::PrefsStore store;
    void SetUp() override { engine::Prefs::Install(&store); }
    void TearDown() override { engine::Prefs::Install(nullptr); }
};
