#pragma once

// The whole run, from the limit and the banner to the end of the operation
// loop; the exit status.
int sesion();
