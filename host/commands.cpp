/*
 * Builds the whole command table: a "page_ready" row that lifts the curtain, then the rows of each
 * command group, in this fixed order.
 */
#include "commands.h"

#include "closing.h"
#include "files.h"
#include "pipette/commands.h"
#include "publish/commands.h"
#include "launches.h"
#include "links.h"
#include "state.h"

namespace loomwell {

void lift_curtain(Context& ctx) {
  // The main window is shown only when lift reports true.
  if (ctx.state.curtain.lift()) ctx.shell.show_main();
}

std::vector<Command> command_table() {
  std::vector<Command> rows = {
      immediate("page_ready", Caller::Any, {},
       [](Context& ctx, const Call&) {
         lift_curtain(ctx);
         return Answer::none();
       }),
  };
  // Each group's rows are moved onto the end of the table.
  for (auto group : {closing_commands(), file_commands(), launch_commands(), link_commands(),
                     pipette::pipette_commands(), publish::publish_commands()})
    rows.insert(rows.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
  return rows;
}

}  // namespace loomwell
