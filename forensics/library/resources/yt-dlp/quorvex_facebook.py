"""The video downloader's extractor plug-in. It comes with the video download;
this form adds no extractor."""
