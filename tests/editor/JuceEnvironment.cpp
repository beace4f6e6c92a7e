#include "EditorTestSupport.h"

#include "core/SoundBank.h"

namespace
{
// Keeps the shared sound bank alive for the whole run, so processors made one after the other
// decode the sounds once.
class SoundBankEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { bank = hf::getSharedSoundBank(); }
    void TearDown() override { bank.reset(); }

private:
    std::shared_ptr<hf::SoundBank> bank;
};
} // namespace

static auto* const juceEnvironment = ::testing::AddGlobalTestEnvironment (new hftest::JuceEnvironment());
static auto* const soundBankEnvironment = ::testing::AddGlobalTestEnvironment (new SoundBankEnvironment());
