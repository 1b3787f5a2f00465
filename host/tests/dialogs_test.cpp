// The real GTK dialogs, answered by typing as a person would. They run only
// through dialogs.sh, which provides a private X display and xdotool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtk/gtk.h>

#include "files.h"
#include "harness.h"
#include "scratch_folder.h"

namespace loomwell {
namespace {

namespace fs = std::filesystem;

// Quote text for the shell command line.
std::string quoted(const std::string& text) {
  g_autofree char* q = g_shell_quote(text.c_str());
  return q;
}

struct Dialogs : ::testing::Test, testing::Harness {
  testing::ScratchFolder dir;

  void SetUp() override {
    // Only on the private display of dialogs.sh: never pop dialogs on someone's desktop.
    if (!g_getenv("LOOMWELL_DIALOG_DISPLAY") || !gtk_init_check(nullptr, nullptr))
      GTEST_SKIP() << "run through dialogs.sh";
  }

  // Start a waiting command; `answer` is set once the person has answered.
  void start(const std::string& command, Json args, std::optional<Answer>& answer) {
    send(command, std::move(args), [&answer](Answer a) { answer = std::move(a); });
  }

  // Type into the dialog titled `title` once it shows: each step is an xdotool command line.
  // The search is retried, since xdotool fails when a window vanishes while it looks.
  void answer_dialog(const std::string& title, const std::vector<std::string>& steps) {
    const std::string focus = "until xdotool search --onlyvisible --name '^" + title +
                              "$' windowfocus --sync 2>/dev/null; do sleep 0.2; done";
    std::string script = "timeout 20 sh -c " + quoted(focus) + " >/dev/null";
    for (const std::string& step : steps) script += " && sleep 0.3 && xdotool " + step;
    g_autoptr(GError) error = nullptr;
    const gchar* argv[] = {"sh", "-c", script.c_str(), nullptr};
    ASSERT_TRUE(g_spawn_async(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                              nullptr, &error))
        << error->message;
  }

  // Run the main loop until `done` holds or 20 seconds pass; counts the loop's turns meanwhile.
  int run_until(const std::function<bool()>& done) {
    int ticks = 0;
    const gint64 until = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    const guint tick = g_timeout_add(
        50,
        +[](gpointer n) -> gboolean {
          ++*static_cast<int*>(n);
          return G_SOURCE_CONTINUE;
        },
        &ticks);
    while (!done() && g_get_monotonic_time() < until) g_main_context_iteration(nullptr, TRUE);
    g_source_remove(tick);
    return ticks;
  }

  int run_until(const std::optional<Answer>& answer) {
    return run_until([&answer] { return answer.has_value(); });
  }

  // Run the main loop until a window titled `title` shows; null when none did.
  GtkWindow* run_until_shown(const std::string& title) {
    GtkWindow* shown = nullptr;
    run_until([&] { return (shown = shown_window(title)) != nullptr; });
    return shown;
  }

  // The visible window of this process titled `title`, if any.
  static GtkWindow* shown_window(const std::string& title) {
    g_autoptr(GList) windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
      GtkWindow* window = GTK_WINDOW(w->data);
      if (gtk_widget_get_visible(GTK_WIDGET(window)) && g_strcmp0(gtk_window_get_title(window), title.c_str()) == 0)
        return window;
    }
    return nullptr;
  }
};

TEST_F(Dialogs, SaveAddsTheExtensionToATypedNameAndChoosesThePath) {
  std::optional<Answer> answer;
  start("pick_save_file",
        {{"suggestedName", "Corner Shop.loomwell"}, {"filterName", "Loomwell project"}, {"extensions", {".loomwell"}}},
        answer);
  answer_dialog("Save File", {"key ctrl+a", "type " + quoted((dir.path / "Shop").string()), "key Return"});

  // While the dialog waits, the loop keeps running and other calls are answered at once.
  std::optional<Answer> meanwhile;
  send("child_file", {{"parent", dir.path}, {"name", "x.html"}}, [&](Answer a) { meanwhile = std::move(a); });
  EXPECT_TRUE(meanwhile && meanwhile->error == "That folder was not chosen in Loomwell.");
  EXPECT_GT(run_until(answer), 5);

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->value, (dir.path / "Shop.loomwell").string());
  EXPECT_TRUE(state.allowed.has_file(dir.path / "Shop.loomwell"));
}

// The chooser only asks about the name as typed: "Shop" clashes with nothing,
// but it becomes "Shop.loomwell", which exists, so Loomwell asks before replacing it.
TEST_F(Dialogs, SaveAsksBeforeTheAddedExtensionLeadsToAnExistingFile) {
  struct Case {
    const char* key;
    bool replaced;
  };
  const fs::path existing = dir.path / "Shop.loomwell";
  std::ofstream(existing) << "kept";
  for (const Case& c : {Case{"Escape", false}, Case{"Return", false}, Case{"alt+r", true}}) {
    SCOPED_TRACE(c.key);
    std::optional<Answer> answer;
    start("pick_save_file",
          {{"suggestedName", ""}, {"filterName", "Loomwell project"}, {"extensions", {".loomwell"}}}, answer);
    answer_dialog("Save File", {"key ctrl+a", "type " + quoted((dir.path / "Shop").string()), "key Return"});

    GtkWindow* question = run_until_shown("Replace File");
    ASSERT_TRUE(question);
    EXPECT_TRUE(gtk_window_get_modal(question));
    g_autofree char* text = nullptr;
    g_object_get(question, "text", &text, nullptr);
    EXPECT_STREQ(text, "A file named “Shop.loomwell” already exists. Do you want to replace it?");
    EXPECT_FALSE(answer) << "answered before the person did";

    answer_dialog("Replace File", {"key " + std::string(c.key)});
    run_until(answer);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->failed());
    EXPECT_EQ(answer->value, c.replaced ? Json(existing.string()) : Json(nullptr));
    EXPECT_EQ(state.allowed.has_file(existing), c.replaced);
  }
}

TEST_F(Dialogs, SaveKeepsATypedExtension) {
  std::optional<Answer> answer;
  start("pick_save_file", {{"suggestedName", ""}, {"filterName", "Project"}, {"extensions", {"loomwell"}}}, answer);
  answer_dialog("Save File", {"key ctrl+a", "type " + quoted((dir.path / "Shop.txt").string()), "key Return"});
  run_until(answer);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->value, (dir.path / "Shop.txt").string());
}

TEST_F(Dialogs, CancellingAnswersNullAndChoosesNothing) {
  std::optional<Answer> answer;
  start("pick_folder", Json::object(), answer);
  answer_dialog("Choose a folder for your website", {"key Escape"});
  run_until(answer);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->failed());
  EXPECT_TRUE(answer->value.is_null());
}

TEST_F(Dialogs, FolderAnswersAndChoosesThePickedFolder) {
  fs::create_directory(dir.path / "site");
  std::optional<Answer> answer;
  start("pick_folder", Json::object(), answer);
  answer_dialog("Choose a folder for your website",
                {"key ctrl+l", "type " + quoted((dir.path / "site").string()), "key Return"});
  run_until(answer);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->value, (dir.path / "site").string());
  EXPECT_TRUE(state.allowed.has_folder(dir.path / "site"));
}

TEST_F(Dialogs, OpenReadsTheChosenProjectFile) {
  const fs::path path = dir.path / "Café.loomwell";
  std::ofstream(path) << "{\"v\":1}";
  std::optional<Answer> answer;
  start("pick_open_file", Json::object(), answer);
  answer_dialog("Open File", {"key ctrl+l", "type " + quoted(path.string()), "key Return"});
  run_until(answer);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->value, Json({{"name", "Café.loomwell"}, {"path", path.string()}, {"text", "{\"v\":1}"}}));
  EXPECT_TRUE(state.allowed.has_file(path));
}

}  // namespace
}  // namespace loomwell
