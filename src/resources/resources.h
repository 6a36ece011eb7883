#pragma once
// The program's own resources: its string table and its pictures. The
// program (and every test or tool that shows windows) registers them with the
// platform once at start-up; the platform itself knows none of them.

namespace varn::resources {

void registerResources();

} // namespace varn::resources
