# The progress file is written afresh: a page is swept clean and three notes settle.
noise 0    -9 0.24 pink bandpass 2400 0.9q fade h 0.08 -0 0.15
notes 0.08 0  11 "c' a [cf]5"
notes 0.08 -5 12 "c A F3"
mix 1.0 -9 reverb 30 50 50
