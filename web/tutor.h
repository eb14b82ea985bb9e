#pragma once

// The tutor beside the session typed in the page, each a run of its own:
// the goals by name for its choice; the exercise the session started on,
// reduced by the program's own code 100 as the grader reduces it; and,
// after a step, the session replayed and judged as the grader would judge
// it then, with the strategy's next step toward the goal.

int entregaMetas();
int entregaReferencia();
int entregaConsejo();
