# The goals, and the table that scripts/bench makes of them. The input is the list of Google Benchmark's reports.

# That figure of each benchmark whose name begins so. A benchmark that failed gives none.
def figures($name; $key):
  [.[].benchmarks[] | select(.name | startswith($name)) | if .error_occurred then null else .[$key] end]
  | if length == 0 or any(. == null) then error("\($name) did not measure \($key)") else . end;
def most($name; $key): figures($name; $key) | max;
def textureMemory($set): $bakeLog | capture("\($set) set: (?<mb>[0-9.]+)").mb | tonumber;

# To three digits.
def rounded: (if . >= 100 then 1 elif . >= 10 then 10 elif . >= 1 then 100 else 1000 end) as $n | (. * $n | round) / $n;
def row($figure; $goal; $measured; $met): [$figure, $goal, $measured, if $met then "met" else "MISSED" end];
def atMost($figure; $goal; $unit; $value):
  row($figure; "at most \($goal)\($unit)"; "\($value | rounded)\($unit)"; $value <= $goal);
def exactly($figure; $goal; $value): row($figure; "\($goal)"; "\($value)"; $value == $goal);

def markdown:
  def fill($with; $count): [range($count) | $with] | join("");
  (transpose | map(map(length) | max)) as $widths
  | map([., $widths] | transpose | map(.[0] + fill(" "; .[1] - (.[0] | length))))
  | .[0], ($widths | map(fill("-"; .))), .[1:][]
  | "| \(join(" | ")) |";

def logic($metres; $key): most("frameLogic/metres:\($metres)/"; $key);

[
  ["figure", "goal", "measured", "result"],

  (most("sitting"; "frames_a_second") | row("Window: frames a second in a run"; "60"; "\(rounded)"; round >= 60)),
  atMost("Window: processor time a frame, all threads"; 35; " ms"; most("sitting"; "processor_ms_a_frame")),
  atMost("Window: peak resident memory"; 300; " MB"; most("sitting"; "peak_resident_mb")),
  atMost("Window: share of a core while deactivated"; 1; " %"; most("sitting"; "resting_percent_of_a_core")),
  atMost("Window: draw calls of the game screen"; 16; ""; most("sitting"; "most_draw_calls")),
  atMost("Window: screens of pixels that it covers"; 3; ""; most("sitting"; "most_screens")),

  atMost("Start: launch screen"; 500; " ms"; most("startUp"; "launch_screen_ms")),
  atMost("Start: login box, after the title card"; 1500; " ms"; most("startUp"; "login_box_after_wait_ms")),
  atMost("Start: longest frame while loading"; 100; " ms"; most("startUp/"; "longest_frame_ms")),
  atMost("Start: the same with a slow service"; 100; " ms"; most("startUpWithASlowService"; "longest_frame_ms")),
  atMost("Screens: slowest change, first frame drawn"; 50; " ms"; most("changeScreen"; "slowest_ms")),

  atMost("Run: logic of a frame, median"; 50; " µs"; most("frameLogic"; "median_us")),
  atMost("Run: logic of a frame, 99th percentile"; 250; " µs"; most("frameLogic"; "p99_us")),
  atMost("Run: median at 30,000 m less that at 1,000 m"; 0; " µs"; logic(30000; "median_us") - logic(1000; "median_us")),
  atMost("Run: the same for the 99th percentile"; 0; " µs"; logic(30000; "p99_us") - logic(1000; "p99_us")),
  atMost("Run: generating 10,000 m"; 20; " ms"; most("generateWorld"; "cpu_time")),
  exactly("Run: allocations in quiet frames"; 0; most("quietFrames"; "their_allocations")),
  atMost("Run: draw calls at 4:3, 16:9 and 20:9"; 16; ""; most("drawFrame"; "most_draw_calls")),
  atMost("Run: screens of pixels at those shapes"; 3; ""; most("drawFrame"; "most_screens")),

  exactly("5,000 sprites: draw calls"; 1; most("movingSprites"; "draw_calls")),
  atMost("5,000 sprites: time against plain SDL"; 1.25; " x"; most("movingSprites"; "ratio")),

  atMost("Ranking: slowest page of 100,000 players"; 20; " ms"; most("page/"; "real_time")),
  atMost("Tables: a frame with the largest answers, against 7 rows"; 1.1; " x";
         most("tableScreenFrame/largest/"; "real_time") / most("tableScreenFrame/normal/"; "real_time")),
  atMost("Tables: longest frame, largest answers less 7 rows"; 5; " ms";
         most("tableScreenFrame/largest/"; "longest_frame_ms") - most("tableScreenFrame/normal/"; "longest_frame_ms")),
  atMost("Multiplayer: peer message, median"; 1000; " µs"; most("peerMessage"; "median_us")),
  exactly("Multiplayer: clients of 200 that get a match"; 200; most("crowdFindsMatches"; "matched")),

  atMost("Art: bake from clean"; 30; " s"; $bakeMs / 1000),
  atMost("Art: texture memory, standard set"; 140; " MB"; textureMemory("standard")),
  atMost("Art: texture memory, low-resolution set"; 16; " MB"; textureMemory("low[-a-z]*"))
]
| markdown
