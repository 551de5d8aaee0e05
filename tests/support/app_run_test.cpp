// The app-run fixture: a step that cannot happen fails the test where it was written, with the
// harness's reason, and stops it; the other steps leave no failure behind.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "shell/SplashFade.h"
#include "support/AppRun.h"

namespace zuvo::testing {
namespace {

struct FailedStep {
    const char* what;
    std::function<void(AppRun&)> step;
    // Looked for anywhere in the reported text, so a case may give just a part of it, as the
    // dropdown case does.
    const char* message;
};

TEST(AppRunSteps, FailAtTheCallersLineWithTheHarnessReasonAndStop) {
    const FailedStep cases[] = {
        {"a click on nothing", [](AppRun& r) { r.click("Canvas/Nowhere"); },
         "click Canvas/Nowhere: no object at path 'Canvas/Nowhere'"},
        {"typing into a button", [](AppRun& r) { r.type("control.tmmbtn", "x"); },
         "type control.tmmbtn: 'Canvas/Giris/OK' is not a text field"},
        {"an option that does not exist", [](AppRun& r) { r.select("control.mainInputField", 0); },
         "is not a dropdown"},
        {"an unknown operation", [](AppRun& r) { r.call("control.Fly"); },
         "call control.Fly: 'control' has no operation 'Fly'"},
        {"a text of nothing", [](AppRun& r) { (void)r.text("Canvas/Nowhere"); },
         "text of Canvas/Nowhere: no object at path 'Canvas/Nowhere'"},
        {"a component not on the screen", [](AppRun& r) { (void)r.component<SplashFade>(); },
         "component: no such component in the screen"},
        {"a screen that does not exist", [](AppRun& r) { r.open("nowhere"); },
         "load nowhere: cannot be loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each case, so that a stopped step leaves nothing behind for the next one.
        AppRun run;
        run.openMenu();
        bool stopped = false;
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            // While the reporter lives, the failure that AppRun::fail adds lands in failures and
            // does not count against this test. Its scope closes before the checks below, so
            // theirs are reported normally.
            try {
                c.step(run);
            } catch (const StepFailed&) {
                stopped = true;
            }
        }
        EXPECT_TRUE(stopped);
        // Must hold before GetTestPartResult(0), which aborts the program when there is no such
        // entry.
        ASSERT_EQ(failures.size(), 1);
        const auto& failure = failures.GetTestPartResult(0);
        EXPECT_TRUE(failure.failed());
        EXPECT_NE(std::string(failure.message()).find(c.message), std::string::npos)
            << failure.message();
        // A defaulted Where::current() is evaluated at the call, so a lambda above yields this
        // file and not AppRun.h. open() passes its own location on to load(), which keeps that
        // true for the missing screen.
        EXPECT_STREQ(failure.file_name(), __FILE__) << "reported where the step was written";
    }
}

// The same interception, now expected to catch nothing. A step that did fail would also throw
// StepFailed out of the test before the count is reached.
TEST(AppRunSteps, ThatHappenLeaveNoFailure) {
    AppRun run;
    run.openMenu();
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        run.type("control.mainInputField", "a new job");
        run.click("control.tmmbtn");
    }
    EXPECT_EQ(failures.size(), 0);
    EXPECT_TRUE(run.shown("control.girisobj"));
}

}  // namespace
}  // namespace zuvo::testing
